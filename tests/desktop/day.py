"""A day's use of the real program in about a minute, on a virtual display of its own: 2,000 copies,
200 pastes, 50 openings of the menu window, 10 clearings, and syncs all the while with a database
server. After it the program has no more memory, no more descriptors, and nothing to complain of.
Exits with 1 if not.

usage: day.py BRIMLO SCREENSHOTS"""

import os
import pathlib
import re
import signal
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tour"), str(ROOT / "tests/support")]
from desk import play  # noqa: E402
from field import Field  # noqa: E402
from menu import CLEAR, SYNC, closes, opens, press_item, second_start  # noqa: E402
from postgres import Postgres  # noqa: E402

ROUNDS, COPIES, PASTES, OPENINGS = 10, 200, 20, 4  # the clearing is one more opening
MEGABYTES = 4  # what may come and go
SANITIZER = 24  # and what its allocator keeps of where memory came from
USUAL = re.compile("|".join((
    "hotkey ", "sync ok: ", "sync database: made the tables", "captured local clip ",
    "SIGUSR2 -> exercise paste path", "paste \\(", "AX trusted -> auto-paste", "posted Cmd-V",
    "copied clip to pasteboard", "history cleared", "auto-applied iPhone clip to pasteboard")))


def descriptors(process):
    return len(list((process / "fd").iterdir()))


def memory(desk, process):
    """What the program has written itself, in megabytes, once it has settled. Pages of libraries do
    not count: whose they are depends on what else runs meanwhile."""
    desk.settle()
    said = (process / "smaps_rollup").read_text()
    return int(re.search(r"^Anonymous:\s+(\d+)", said, re.M)[1]) / 1024


def spend_round(desk, number):
    for copy in range(COPIES - 1):
        desk.xclip(f"round {number}, copy {copy}: {'text ' * (copy % 60)}".encode())
    desk.copy(f"the last copy of round {number}")
    for _ in range(PASTES):
        before = desk.logged("posted Cmd-V")
        desk.brimlo.send_signal(signal.SIGUSR2)
        desk.wait(lambda before=before: desk.logged("posted Cmd-V") > before)
    for row in range(OPENINGS):
        second_start(desk)
        opens(desk)
        desk.keys(f"ctrl+{row + 1}", "Escape")
        closes(desk)
    press_item(desk, CLEAR if len(desk.clips()) > 25 else CLEAR - 1)  # there may be no pager
    desk.keys("Tab", "Return")
    desk.wait(lambda: not desk.clips())
    desk.keys("Escape")
    closes(desk)


def sync(desk, server):
    def sql(statement):
        return server.sql(statement, "-U", "anna", database="anna")

    desk.copy("copied here")
    press_item(desk, SYNC - 1)
    desk.expect("what was copied is in the database, and nothing of what was cleared",
                lambda: sql("SELECT convert_from(text, 'UTF8') FROM brimlo.clip") == "copied here")
    sql("INSERT INTO brimlo.clip (id, text, saved_at, source)"
        " VALUES ('p', 'from the phone', extract(epoch FROM now()), 'action')")
    press_item(desk, SYNC - 1)
    desk.expect("a text from a phone is on the clipboard",
                lambda: desk.paste() == "from the phone")


def a_day(desk):
    server = Postgres(desk.stack)
    server.sql("CREATE ROLE anna LOGIN PASSWORD 'p/w'")
    server.sql("CREATE DATABASE anna OWNER anna")
    account = desk.settings.with_name("account")
    account.touch(0o600)
    account.write_text(f"postgresql://anna:p%2Fw@127.0.0.1:{server.port}/anna\n")

    field = Field(desk, "gtk")
    process = pathlib.Path(f"/proc/{desk.brimlo.pid}")
    for number in range(2):  # what is made at first use is there after this
        spend_round(desk, number)
    press_item(desk, SYNC - 1)
    desk.wait(lambda: desk.logged("sync database: made the tables"))
    desk.keys("Escape")
    closes(desk)
    before, open_before = memory(desk, process), descriptors(process)
    for number in range(2, ROUNDS):
        spend_round(desk, number)
    after, open_after = memory(desk, process), descriptors(process)
    is_sanitized = "libasan" in (process / "maps").read_text()
    desk.check(f"memory is back where it was: {before:.1f}, {after:.1f} MB",
               after < before + (SANITIZER if is_sanitized else MEGABYTES))
    desk.check(f"so are the descriptors: {open_before}, {open_after}", open_after <= open_before)
    desk.check("all was pasted", desk.logged("posted Cmd-V") == ROUNDS * PASTES and field.text())
    desk.check("all was cleared", desk.logged("history cleared") == ROUNDS)
    sync(desk, server)
    unusual = [line for line in desk.log.read_text().splitlines()
               if not USUAL.match(line.removeprefix("[BrimloMac] "))]
    desk.check(f"nothing else is in the log: {unusual[:5]}", not unusual)
    desk.check("it ends with 0", desk.stop() == 0)


if __name__ == "__main__":
    # Memory that is freed is to be seen as free at once.
    os.environ["ASAN_OPTIONS"] = os.environ.get("ASAN_OPTIONS", "") + ":quarantine_size_mb=1"
    sys.exit(play(a_day, clips=[], bus=True) > 0)
