#!/usr/bin/env bash
# Two data folders stand for two machines, each with its own kelvon-sync and configuration,
# against a real Radicale (and a Xandikos) on 127.0.0.1 with a password. Each row checks what the
# data files and the server hold afterwards.
set -uo pipefail
build="$(cd "$1" && pwd)"
sync="$build/bin/kelvon-sync"
kelvon="$build/bin/kelvon"
for tool in radicale curl python3; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
export TZ=Europe/Berlin LC_ALL=C.UTF-8
work="$(mktemp -d)"
server_pid="" kelvon_pid="" other_pid=""
cleanup() {
    for p in $kelvon_pid $server_pid $other_pid; do kill "$p" 2>/dev/null && wait "$p" 2>/dev/null; done
    [ -n "${KEEP_WORK:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP
passed=0 failed=0
check() { # name, then the command that must succeed
    local name="$1"; shift
    if "$@" >/dev/null 2>&1; then echo "ok   $name"; passed=$((passed + 1))
    else echo "FAIL $name"; failed=$((failed + 1)); fi
}

# Slots of a data file, read and written as Kelvon's editor would leave them.
slots() { # op file args...
    python3 - "$@" <<'EOF'
import sys, os
op, path, args = sys.argv[1], sys.argv[2], sys.argv[3:]
head = [b'"THIS IS A SELF UPDATING FILE AND WILL CRASH IF TAMPERED WITH."',
        b'"DELETE FILE COMPLETELY IF PROBLEM ARISES."', b'#TRUE#,#FALSE#,#FALSE#,#FALSE#']
lines = open(path, 'rb').read().split(b'\r\n')[:227] if os.path.exists(path) else \
    head + [b'""', b'""', b'""', b'0', b'0', b'0', b'0'] * 32
def slot(n):
    v = lines[3 + 7 * n: 10 + 7 * n]
    return [x.strip(b'"').decode() for x in v]
if op == 'set':
    n = int(args[0])
    vals = args[1:]
    lines[3 + 7 * n: 10 + 7 * n] = [('"%s"' % v).encode() for v in vals[:3]] + [v.encode() for v in vals[3:]]
    open(path, 'wb').write(b'\r\n'.join(lines) + b'\r\n')
elif op == 'get':
    print('|'.join(slot(int(args[0]))))
elif op == 'find':
    for n in range(32):
        if slot(n)[1] == args[0]:
            print('|'.join(slot(n))); break
elif op == 'count':
    print(sum(1 for n in range(32) if slot(n)[1] == args[0]))
elif op == 'index':
    print(next(n for n in range(32) if slot(n)[1] == args[0]))
elif op == 'free':
    free = [str(n) for n in range(32) if not any(slot(n)[:3])]
    print(' '.join(free[:int(args[0]) if args else 1]))
EOF
}
free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}
port="$(free_port)"
printf 'alice:secret\n' >"$work/users"
start_server() {
    radicale --config "" --server-hosts "127.0.0.1:$port" --storage-filesystem-folder "$work/store" \
        --auth-type htpasswd --auth-htpasswd-filename "$work/users" \
        --auth-htpasswd-encryption plain >>"$work/radicale.log" 2>&1 &
    server_pid=$!
    for _ in $(seq 1 100); do curl -s -o /dev/null "http://127.0.0.1:$port/" && return; sleep 0.1; done
}
stop_server() { kill -9 "$server_pid"; wait "$server_pid" 2>/dev/null; server_pid=""; }
ks() { # machine, then options
    local m="$1"; shift
    XDG_CONFIG_HOME="$work/config-$m" "$sync" --data "$work/$m" "$@"
}
collection() { ls "$work"/store/collection-root/alice/kelvon/*.ics 2>/dev/null; }
on_server() { # text: how many items hold it
    local n=0 f
    for f in $(collection); do grep -q "$1" "$f" && n=$((n + 1)); done
    echo "$n"
}
summaries() { # summary: how many items have exactly it
    cat $(collection) | grep -cx "SUMMARY:$1"$'\r'
}
day() { date -d "$1" +%m/%d/%y; }
mkdir -p "$work/A" "$work/B"
start_server

# Setup on both machines: the first creates the calendar, the second finds it.
check "setup on A creates the calendar Kelvon" bash -c "XDG_CONFIG_HOME='$work/config-A' '$sync' setup \
    http://127.0.0.1:$port/ --user alice --password-command 'echo secret' | grep -q 'Created the calendar'"
check "setup on B finds it from the server's address" bash -c "XDG_CONFIG_HOME='$work/config-B' '$sync' setup \
    http://127.0.0.1:$port/ --user alice --password-command 'echo secret' | grep -q '^Set up: \"Kelvon\"'"
check "the configuration is private and holds the command, not the password" bash -c \
    "[ \$(stat -c %a '$work/config-A/kelvon/sync.conf') = 600 ] && grep -q 'password_command=echo secret' '$work/config-A/kelvon/sync.conf'"
check "setup with no Secret Service says so and asks for a command" bash -c \
    "env -u DBUS_SESSION_BUS_ADDRESS XDG_CONFIG_HOME='$work/config-K' '$sync' setup http://127.0.0.1:$port/ \
        --user alice </dev/null 2>&1 | grep -q 'no Secret Service.*--password-command'"
check "and writes no configuration" test ! -e "$work/config-K/kelvon/sync.conf"

# Row: written in A is in B after one sync each.
slots set "$work/A/Kelvo.dat" 0 12/24/27 "Buy a tree" 14:30:00 0 1 0 0
ks A && ks B
check "written in A is in B" test "$(slots find "$work/B/Kelvo.dat" "Buy a tree")" = "12/24/27|Buy a tree|14:30:00|0|1|0|0"
check "as one VTODO with its time zone, repeat and alarm" bash -c \
    "grep -l 'Buy a tree' $(collection) | xargs grep -q 'RRULE:FREQ=WEEKLY' && grep -l 'Buy a tree' $(collection) | xargs grep -q 'DUE;TZID=Europe/Berlin:20271224T143000'"

# Row: fired in B is done in A; acknowledged in B (a weekly one moved on) is the same in A.
yesterday="$(day yesterday)"
slots set "$work/A/Kelvo.dat" 1 "$yesterday" "Water plants" 08:00:00 0 1 0 0
ks A && ks B
n="$(slots index "$work/B/Kelvo.dat" "Water plants")"
slots set "$work/B/Kelvo.dat" "$n" "$yesterday" "Water plants" 08:00:00 0 1 0 1
ks B && ks A
check "fired in B is done in A" test "$(slots find "$work/A/Kelvo.dat" "Water plants")" = "$yesterday|Water plants|08:00:00|0|1|0|1"
check "and acknowledged on the server, so a phone does not ring" test "$(on_server 'ACKNOWLEDGED')" -ge 1
slots set "$work/B/Kelvo.dat" "$n" "$(day '+7 days')" "Water plants" 08:00:00 0 1 0 0
ks B && ks A
check "acknowledged in B, moved on a week, is the same in A" \
    test "$(slots find "$work/A/Kelvo.dat" "Water plants")" = "$(day '+7 days')|Water plants|08:00:00|0|1|0|0"

# Row: cleared in A is gone in B, and from the server.
slots set "$work/A/Kelvo.dat" 0 "" "" "" 0 0 0 1
ks A && ks B
check "cleared in A is gone in B" test -z "$(slots find "$work/B/Kelvo.dat" "Buy a tree")"
check "and from the server" test "$(on_server 'Buy a tree')" -eq 0

# Row: both changed: both kept, and said.
slots set "$work/A/Kelvo.dat" 1 "$(day '+7 days')" "Water the plants" 08:00:00 0 1 0 0
slots set "$work/B/Kelvo.dat" "$n" "$(day '+7 days')" "Water plants" 09:00:00 0 1 0 0
ks A && ks B
check "both changed: B holds the server's version" test -n "$(slots find "$work/B/Kelvo.dat" "Water the plants")"
check "and its own in another slot" test "$(slots find "$work/B/Kelvo.dat" "Water plants")" = "$(day '+7 days')|Water plants|09:00:00|0|1|0|0"
check "--status says both were kept" bash -c "XDG_CONFIG_HOME='$work/config-B' '$sync' --data '$work/B' --status | grep -q 'changed here and on the server'"
ks A
check "and A gets both" test "$(slots find "$work/A/Kelvo.dat" "Water plants" | cut -d'|' -f3)" = 09:00:00
# Row: both changed, and this side's version cannot be sent (a date Kelvon cannot read): it stays,
# the server's waits, and the sync ends with 1; once it can be sent, both are kept.
a="$(slots free "$work/A/Kelvo.dat")"
slots set "$work/A/Kelvo.dat" "$a" "$(day '+9 days')" "Feed the cat" 07:00:00 0 0 0 0
ks A && ks B
k="$(slots index "$work/B/Kelvo.dat" "Feed the cat")"
slots set "$work/A/Kelvo.dat" "$a" "$(day '+9 days')" "Feed the cats" 07:00:00 0 0 0 0
slots set "$work/B/Kelvo.dat" "$k" 99/99/99 "Feed the cat" 07:00:00 0 0 0 0
ks A; ks B 2>/dev/null; code=$?
check "both changed, this side's not sendable: it stays in its slot" test "$(slots get "$work/B/Kelvo.dat" "$k")" = "99/99/99|Feed the cat|07:00:00|0|0|0|0"
check "and the sync ends with 1" test "$code" -eq 1
slots set "$work/B/Kelvo.dat" "$k" "$(day '+9 days')" "Feed the cat" 08:00:00 0 0 0 0
ks B
check "once it can be sent, both are kept" test "$(slots count "$work/B/Kelvo.dat" "Feed the cats")$(slots find "$work/B/Kelvo.dat" "Feed the cat" | cut -d'|' -f3)" = 108:00:00

# Row: a task written by another client (a plain PUT, as a phone does) fills a slot; a change
# in Kelvon keeps what Kelvon does not know of it.
tomorrow_utc="$(date -u -d tomorrow +%Y%m%d)"
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\nBEGIN:VTODO\r\nUID:phone-1\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Call the bank\r\nDESCRIPTION:Ask for the card\r\nCATEGORIES:Errands\r\nDUE:%sT090000Z\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Call the bank\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\nEND:VTODO\r\nEND:VCALENDAR\r\n' "$tomorrow_utc" >"$work/phone.ics"
curl -s -u alice:secret -T "$work/phone.ics" -H 'Content-Type: text/calendar' \
    "http://127.0.0.1:$port/alice/kelvon/phone-1.ics" >/dev/null
ks A
expected_time="$(date -d "$(date -u -d tomorrow +%Y-%m-%d) 08:45:00 UTC" +%H:%M:%S)"
check "a phone's task fills a slot, at its alarm" test "$(slots find "$work/A/Kelvo.dat" "Call the bank" | cut -d'|' -f1,3)" = "$(day tomorrow)|$expected_time"
m="$(slots index "$work/A/Kelvo.dat" "Call the bank")"
slots set "$work/A/Kelvo.dat" "$m" "$(day tomorrow)" "Call the bank" "$(date -d "$expected_time 1 hour" +%H:%M:%S)" 0 0 0 0
ks A
check "moved in Kelvon: DUE moves with the alarm, its offset kept" \
    grep -q "DUE:${tomorrow_utc}T100000Z" "$work/store/collection-root/alice/kelvon/phone-1.ics"
check "and the phone's description and category are kept" bash -c \
    "grep -q 'DESCRIPTION:Ask for the card' '$work/store/collection-root/alice/kelvon/phone-1.ics' && grep -q 'CATEGORIES:Errands' '$work/store/collection-root/alice/kelvon/phone-1.ics'"

# Row: the server stopped in the middle of a sync loses nothing; the next catches up.
free_now="$(slots free "$work/A/Kelvo.dat" 12)"
for k in $free_now; do slots set "$work/A/Kelvo.dat" "$k" "$(day '+3 days')" "Batch $k" 07:00:00 0 0 0 0; done
before="$(collection | wc -l)"
sha_before="$(sha256sum <"$work/A/Kelvo.dat")"
ks A 2>"$work/mid.err" &
sync_pid=$!
for _ in $(seq 1 2000); do [ "$(collection | wc -l)" -ge $((before + 2)) ] && break; kill -0 "$sync_pid" 2>/dev/null || break; done
stop_server
wait "$sync_pid"
code=$?
[ "$code" -eq 0 ] && echo "note: the sync had ended before the server was stopped"
check "stopped mid-sync: Kelvo.dat is as it was" test "$(sha256sum <"$work/A/Kelvo.dat")" = "$sha_before"
start_server
ks A && ks B
check "the next sync sends every one, each once" \
    test "$(for k in $free_now; do summaries "Batch $k"; done | sort -u)" = 1
check "and B has them" test "$(for k in $free_now; do slots count "$work/B/Kelvo.dat" "Batch $k"; done | sort -u)" = 1
# Row: Kelvo.dat deleted, as its header tells users to: the server loses nothing and fills it again.
before="$(collection | wc -l)"
rm "$work/A/Kelvo.dat"
ks A
check "Kelvo.dat deleted: the server keeps every item" test "$(collection | wc -l)" -eq "$before"
check "and the file is filled from it" test "$(for k in $free_now; do slots count "$work/A/Kelvo.dat" "Batch $k"; done | sort -u)" = 1

# Row: a wrong password ends with 1 and one line, the password nowhere in it, Kelvo.dat untouched.
mkdir -p "$work/config-W/kelvon"
sed 's/password_command=.*/password_command=echo wrongpass/' "$work/config-A/kelvon/sync.conf" >"$work/config-W/kelvon/sync.conf"
slots set "$work/A/Kelvo.dat" "$(slots free "$work/A/Kelvo.dat")" 12/31/27 "Not sent" 10:00:00 0 0 0 0
sha_before="$(sha256sum <"$work/A/Kelvo.dat")"
XDG_CONFIG_HOME="$work/config-W" "$sync" --data "$work/A" 2>"$work/wrong.err"
code=$?
check "a wrong password ends with 1" test "$code" -eq 1
check "said in one line, without the password" bash -c "[ \$(wc -l <'$work/wrong.err') -eq 1 ] && ! grep -q wrongpass '$work/wrong.err'"
check "Kelvo.dat untouched" test "$(sha256sum <"$work/A/Kelvo.dat")" = "$sha_before"
check "the server untouched" test "$(on_server 'Not sent')" -eq 0

# Row: a Kelvon running in B fires a reminder synced in, at its second.
if [ -x "$kelvon" ]; then
    (cd "$work/B" && QT_QPA_PLATFORM=offscreen exec "$kelvon") >"$work/kelvon.log" 2>&1 &
    kelvon_pid=$!
    sleep 2
    due="$(date -d '+15 seconds' +%s)"
    slots set "$work/A/Kelvo.dat" "$(slots free "$work/A/Kelvo.dat")" "$(date -d "@$due" +%m/%d/%y)" "Synced in" "$(date -d "@$due" +%H:%M:%S)" 0 0 0 0
    ks A && ks B
    early="" fired=""
    while [ "$(date +%s)" -lt $((due + 30)) ]; do
        v="$(slots find "$work/B/Kelvo.dat" "Synced in" | cut -d'|' -f7)"
        if [ "$v" = 1 ]; then fired="$(date +%s)"; break; fi
        sleep 0.1
    done
    [ -n "$fired" ] && [ "$fired" -lt "$due" ] && early=1
    check "a Kelvon running in B fires it" test -n "$fired"
    check "not before its second" test -z "$early"
    kill "$kelvon_pid"; wait "$kelvon_pid" 2>/dev/null; kelvon_pid=""
fi
# Row: acknowledged on a phone (ACKNOWLEDGED at its alarm) is done in Kelvon; deleted on the
# server clears its slot.
phone="$work/store/collection-root/alice/kelvon/phone-1.ics"
sed "s/^TRIGGER:-PT15M\r\$/TRIGGER:-PT15M\r\nACKNOWLEDGED:$(date -u -d '+2 days' +%Y%m%dT%H%M%SZ)\r/" "$phone" >"$work/acked.ics"
curl -s -u alice:secret -T "$work/acked.ics" -H 'Content-Type: text/calendar' \
    "http://127.0.0.1:$port/alice/kelvon/phone-1.ics" >/dev/null
ks A
check "acknowledged on a phone is done in Kelvon" test "$(slots find "$work/A/Kelvo.dat" "Call the bank" | cut -d'|' -f7)" = 1
curl -s -u alice:secret -X DELETE "http://127.0.0.1:$port/alice/kelvon/phone-1.ics" >/dev/null
ks A
check "deleted on the server clears its slot" test -z "$(slots find "$work/A/Kelvo.dat" "Call the bank")"

# Row: what Kelvon cannot hold stays on the server untouched and is named; with more items than
# free slots the earliest are taken, and the rest wait for a slot.
item() { # uid, summary, then lines inside the VTODO
    local uid="$1" summary="$2"; shift 2
    { printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\nBEGIN:VTODO\r\nUID:%s\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:%s\r\n' "$uid" "$summary"
      printf '%s\r\n' "$@"; printf 'END:VTODO\r\nEND:VCALENDAR\r\n'; } >"$work/$uid.ics"
    curl -s -u alice:secret -T "$work/$uid.ics" -H 'Content-Type: text/calendar' \
        "http://127.0.0.1:$port/alice/kelvon/$uid.ics" >/dev/null
}
alarm=(BEGIN:VALARM ACTION:DISPLAY DESCRIPTION:x TRIGGER:-PT5M END:VALARM)
item yearly "Birthday" "DUE:$(date -u -d '+5 days' +%Y%m%dT080000Z)" RRULE:FREQ=YEARLY "${alarm[@]}"
item noalarm "Shopping" "DUE:$(date -u -d '+5 days' +%Y%m%dT080000Z)"
item dateonly "Holiday" "DUE;VALUE=DATE:$(date -u -d '+5 days' +%Y%m%d)" "${alarm[@]}"
sha_yearly="$(sha256sum <"$work/store/collection-root/alice/kelvon/yearly.ics")"
mkdir -p "$work/C" && cp -r "$work/config-A" "$work/config-C"
for k in $(seq 0 28); do slots set "$work/C/Kelvo.dat" "$k" 01/01/27 "Local $k" 09:00:00 0 0 0 0; done
ks C
before_c="$(for k in $(seq 29 31); do slots get "$work/C/Kelvo.dat" "$k" | cut -d'|' -f2; done)"
ks C --status >"$work/status-C"
check "--status names a recurrence Kelvon cannot repeat" grep -q '"Birthday" .*: a recurrence Kelvon cannot repeat' "$work/status-C"
check "--status names a task without an alarm" grep -q '"Shopping" .*: no alarm' "$work/status-C"
check "--status names a date without a time" grep -q '"Holiday" .*: a date without a time' "$work/status-C"
check "and leaves them on the server as they were" test "$(sha256sum <"$work/store/collection-root/alice/kelvon/yearly.ics")" = "$sha_yearly"
check "with more items than free slots, the earliest are taken (\"Synced in\", due today)" \
    test "$(slots get "$work/C/Kelvo.dat" 29 | cut -d'|' -f2)" = "Synced in"
check "the rest wait for a slot, named by --status" grep -q ': no free slot' "$work/status-C"
waiting="$(grep -c ': no free slot' "$work/status-C")"
slots set "$work/C/Kelvo.dat" 0 "" "" "" 0 0 0 1
ks C && ks C
check "a slot cleared takes the next one waiting" test "$(ks C --status | grep -c ': no free slot')" -eq $((waiting - 1))

# Row: --watch sends a save at once, and takes the server's change at its interval (a calendar
# of their own).
for m in W1 W2; do
    mkdir -p "$work/$m"
    XDG_CONFIG_HOME="$work/config-$m" "$sync" setup "http://127.0.0.1:$port/" --user alice \
        --calendar Watch --password-command 'echo secret' >/dev/null
done
printf 'interval=2\n' >>"$work/config-W2/kelvon/sync.conf"
XDG_CONFIG_HOME="$work/config-W1" "$sync" --data "$work/W1" --watch 2>"$work/watch-1.err" &
other_pid=$!
XDG_CONFIG_HOME="$work/config-W2" "$sync" --data "$work/W2" --watch 2>"$work/watch-2.err" &
watch_2=$!
sleep 1
slots set "$work/W1/Kelvo.dat" 5 11/11/27 "Watched" 11:11:00 0 0 0 0
watched() { cat "$work"/store/collection-root/alice/watch/*.ics 2>/dev/null | grep -c $'SUMMARY:Watched\r'; }
for _ in $(seq 1 50); do [ "$(watched)" -eq 1 ] && break; sleep 0.1; done
check "--watch sends a save at once" test "$(watched)" -eq 1
for _ in $(seq 1 60); do [ -n "$(slots find "$work/W2/Kelvo.dat" Watched)" ] && break; sleep 0.1; done
check "--watch in B takes it in within its interval" test -n "$(slots find "$work/W2/Kelvo.dat" Watched)"
# Row: saved again while each sync waits for the server (stopped a moment): one sync at a time,
# so each reminder is sent once.
for k in 6 7 8; do
    slots set "$work/W1/Kelvo.dat" $k 11/11/27 "Waited $k" 11:11:00 0 0 0 0
    sleep 0.5; kill -STOP "$server_pid"; sleep 0.5
done
kill -CONT "$server_pid"; sleep 4
ks W1
check "--watch saved during a sync: each sent once" test "$(for k in 6 7 8; do cat "$work"/store/collection-root/alice/watch/*.ics | grep -c "SUMMARY:Waited $k"; done | sort -u)" = 1
kill "$other_pid" "$watch_2"; wait "$other_pid" "$watch_2" 2>/dev/null; other_pid=""

# Row: answers refused: malformed XML, more than 16 MiB, http:// to another machine.
mkdir -p "$work/D" "$work/config-D/kelvon"
slots set "$work/D/Kelvo.dat" 0 01/01/27 "Kept" 09:00:00 0 0 0 0
sha_d="$(sha256sum <"$work/D/Kelvo.dat")"
bad_port="$(free_port)"
python3 - "$bad_port" "$work/answer" <<'PY' &
import sys, http.server
class H(http.server.BaseHTTPRequestHandler):
    def answer(self):
        body = open(sys.argv[2], 'rb').read()
        self.send_response(207); self.send_header('Content-Length', str(len(body))); self.end_headers()
        self.wfile.write(body)
    do_REPORT = do_PROPFIND = do_PUT = do_GET = answer
    def log_message(self, *a): pass
class S(http.server.HTTPServer):
    def handle_error(self, *a): pass  # the client hanging up on a long answer is the point
S(('127.0.0.1', int(sys.argv[1])), H).serve_forever()
PY
bad_pid=$!
for _ in $(seq 1 100); do curl -s -o /dev/null -X PROPFIND "http://127.0.0.1:$bad_port/" && break; sleep 0.1; done
refused() { # answer file content given by the caller; then the text the one line must hold
    printf 'url=%s\nuser=alice\npassword_command=echo secret\n' "$1" >"$work/config-D/kelvon/sync.conf"
    XDG_CONFIG_HOME="$work/config-D" "$sync" --data "$work/D" 2>"$work/D.err"
    [ $? -eq 1 ] && [ "$(wc -l <"$work/D.err")" -eq 1 ] && grep -q "$2" "$work/D.err" &&
        [ "$(sha256sum <"$work/D/Kelvo.dat")" = "$sha_d" ]
}
printf '<d:multistatus xmlns:d="DAV:"><d:response><d:href>' >"$work/answer"
check "malformed XML is refused and said, Kelvo.dat untouched" refused "http://127.0.0.1:$bad_port/cal/" "malformed XML"
head -c $((17 * 1024 * 1024)) /dev/zero | tr '\0' ' ' >"$work/answer"
check "an answer over 16 MiB is refused and said" refused "http://127.0.0.1:$bad_port/cal/" "more than 16 MiB"
check "http:// to another machine is refused without insecure = true" refused "http://192.0.2.1/cal/" "not encrypted"
kill "$bad_pid"; wait "$bad_pid" 2>/dev/null
# Row: a server without sync reports (403, supported-report) is listed instead; a PUT it refuses
# ends with 1, naming the reminder; --status shows no password of the address.
python3 - "$bad_port" <<'PY' &
import sys, http.server
class H(http.server.BaseHTTPRequestHandler):
    def answer(self, code, body=b''):
        self.rfile.read(int(self.headers.get('Content-Length', 0)))
        self.send_response(code); self.send_header('Content-Length', str(len(body))); self.end_headers()
        self.wfile.write(body)
    def do_REPORT(self): self.answer(403, b'<d:error xmlns:d="DAV:"><d:supported-report/></d:error>')
    def do_PROPFIND(self): self.answer(207, b'<d:multistatus xmlns:d="DAV:"/>')
    def do_PUT(self): self.answer(415)
    def log_message(self, *a): pass
http.server.HTTPServer(('127.0.0.1', int(sys.argv[1])), H).serve_forever()
PY
bad_pid=$!
for _ in $(seq 1 100); do curl -s -o /dev/null -X PROPFIND "http://127.0.0.1:$bad_port/" && break; sleep 0.1; done
check "no sync reports: listed; a refused PUT ends with 1, said" refused "http://alice:secret@127.0.0.1:$bad_port/cal/" '"Kept") could not be sent'
XDG_CONFIG_HOME="$work/config-D" "$sync" --data "$work/D" --status >"$work/status-D"
check "--status shows the address without its password" bash -c "! grep -q secret '$work/status-D' && grep -q 'in step with http://127.0.0.1:$bad_port/cal/' '$work/status-D'"
kill "$bad_pid"; wait "$bad_pid" 2>/dev/null
if command -v openssl >/dev/null; then
    openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/key.pem" -out "$work/cert.pem" -days 1 \
        -subj /CN=127.0.0.1 >/dev/null 2>&1
    tls_port="$(free_port)"
    python3 - "$tls_port" "$work" <<'PY' &
import sys, ssl, http.server
class H(http.server.BaseHTTPRequestHandler):
    def answer(self):
        self.send_response(207); self.send_header('Content-Length', '0'); self.end_headers()
    do_REPORT = do_PROPFIND = answer
    def log_message(self, *a): pass
class S(http.server.HTTPServer):
    def handle_error(self, *a): pass
server = S(('127.0.0.1', int(sys.argv[1])), H)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(sys.argv[2] + '/cert.pem', sys.argv[2] + '/key.pem')
server.socket = context.wrap_socket(server.socket, server_side=True)
server.serve_forever()
PY
    bad_pid=$!
    for _ in $(seq 1 100); do curl -sk -o /dev/null "https://127.0.0.1:$tls_port/" && break; sleep 0.1; done
    check "a certificate that does not verify is refused and said" refused "https://127.0.0.1:$tls_port/cal/" "does not verify"
    kill "$bad_pid"; wait "$bad_pid" 2>/dev/null
fi

# Row: the same through Xandikos, a second server.
if command -v xandikos >/dev/null; then
    xport="$(free_port)"
    xandikos --defaults -d "$work/xandikos" -l 127.0.0.1 -p "$xport" >"$work/xandikos.log" 2>&1 &
    xpid=$!
    for _ in $(seq 1 100); do curl -s -o /dev/null "http://127.0.0.1:$xport/" && break; sleep 0.1; done
    mkdir -p "$work/XA" "$work/XB"
    for m in XA XB; do
        XDG_CONFIG_HOME="$work/config-$m" "$sync" setup "http://127.0.0.1:$xport/" --user alice \
            --calendar tasks --password-command 'echo secret' >/dev/null 2>>"$work/xandikos.log"
    done
    slots set "$work/XA/Kelvo.dat" 0 12/24/27 "Through Xandikos" 18:00:00 0 0 1 0
    ks XA && ks XB
    check "Xandikos: written in A is in B" test "$(slots find "$work/XB/Kelvo.dat" "Through Xandikos")" = "12/24/27|Through Xandikos|18:00:00|0|0|1|0"
    slots set "$work/XB/Kelvo.dat" 0 12/24/27 "Through Xandikos" 19:00:00 0 0 1 0
    ks XB && ks XA
    check "Xandikos: changed in B is changed in A" test "$(slots find "$work/XA/Kelvo.dat" "Through Xandikos" | cut -d'|' -f3)" = 19:00:00
    kill "$xpid"; wait "$xpid" 2>/dev/null
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
