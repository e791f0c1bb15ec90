"""Two machines of one person, each a display with the program on it, that share a database: once a
server, once a file. Copies on both, stops and starts, a server that is away for a while, and a text
from a phone; then looks whether all of them came to the same. Exits with 1 if anything is not as it
should be.

usage: sync.py BRIMLO SCREENSHOTS"""

import contextlib
import pathlib
import random
import signal
import sqlite3
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tour"), str(ROOT / "tests/support")]
from desk import Desk  # noqa: E402
from postgres import Postgres  # noqa: E402

INTERVAL = 30
PATIENCE = 4 * INTERVAL  # a copy is pushed within one interval and pulled within another


class Server:
    """The database of the role "anna"; what `insert` does is what a phone does."""

    def __init__(self, stack):
        self.postgres = Postgres(stack)
        self.postgres.sql("CREATE ROLE anna LOGIN PASSWORD 'p/w'")
        self.postgres.sql("CREATE DATABASE anna OWNER anna")

    def join(self, home):
        account = home / "config/BrimloMac/account"
        account.touch(0o600)
        account.write_text(f"postgresql://anna:p%2Fw@127.0.0.1:{self.postgres.port}/anna\n")

    def sql(self, statement):
        return self.postgres.sql(statement, "-U", "anna", database="anna")

    def texts(self):
        rows = self.sql("SELECT encode(text, 'hex') FROM brimlo.clip").split()
        return sorted(bytes.fromhex(row).decode() for row in rows)

    def insert(self, text):
        self.sql("INSERT INTO brimlo.clip (id, text, saved_at, source) VALUES (convert_to("
                 f"gen_random_uuid()::text, 'UTF8'), convert_to('{text}', 'UTF8'),"
                 " extract(epoch FROM now()), 'action')")

    @contextlib.contextmanager
    def away(self):
        self.postgres.stop()
        yield
        self.postgres.start()


class File:
    """A database file in a place that both machines see."""

    def __init__(self, stack):
        self.path = pathlib.Path(stack.enter_context(tempfile.TemporaryDirectory())) / "shared"

    def join(self, home):
        (home / "data/BrimloMac").mkdir(parents=True)
        (home / "data/BrimloMac/sync.sqlite").symlink_to(self.path)

    def execute(self, statement, *values):
        with contextlib.closing(sqlite3.connect(self.path, timeout=10)) as database, database:
            return database.execute(statement, values).fetchall()

    def texts(self):
        return sorted(row[0] for row in self.execute("SELECT text FROM clip"))

    def insert(self, text):
        self.execute("INSERT INTO clip (id, text, saved_at, source)"
                     " VALUES (hex(randomblob(16)), ?, ?, 'action')", text, time.time())

    @contextlib.contextmanager
    def away(self):
        with contextlib.closing(sqlite3.connect(self.path, timeout=10,
                                                isolation_level=None)) as database:
            database.execute("BEGIN EXCLUSIVE")  # somebody holds it
            yield


class Pair:
    def __init__(self, kind, brimlo, screenshots):
        self.stack = contextlib.ExitStack()
        self.kind = kind
        self.database = kind(self.stack)
        self.desks = [Desk(self.stack, brimlo, screenshots, prepare=self.database.join)
                      for _ in range(2)]
        self.copied = []

    def check(self, what, holds):
        self.desks[0].check(f"{self.kind.__name__}: {what}", holds)

    def copy(self, desk):
        text = f"{self.kind.__name__} {len(self.copied)} naïve 日本語 {'x' * random.randrange(99)}"
        desk.xclip(text.encode())
        if not desk.wait(lambda: desk.clips() and desk.clips()[0]["text"] == text, 5):
            self.check(f"{text!r} in the history", False)
        self.copied.append(text)

    def texts(self):
        return [sorted(clip["text"] for clip in desk.clips()) for desk in self.desks]

    def agree(self):
        try:
            return self.texts() == [self.database.texts()] * 2
        except sqlite3.OperationalError:
            return False  # made just now, or busy

    def logged(self, desk, line):
        return desk.log.read_text().count(f"[BrimloMac] {line}\n")


def busy_while(pairs):
    """Copies on all machines, and stops of some."""
    end = time.monotonic() + INTERVAL
    while time.monotonic() < end:
        for pair in pairs:
            desk = random.choice(pair.desks)
            if random.random() < 0.1:
                desk.brimlo.send_signal(random.choice((signal.SIGTERM, signal.SIGKILL)))
                desk.brimlo.wait()
                desk.start()
            pair.copy(desk)


def main():
    brimlo = str(pathlib.Path(sys.argv[1]).resolve())
    screenshots = pathlib.Path(sys.argv[2]).resolve()
    screenshots.mkdir(parents=True, exist_ok=True)
    pairs = [Pair(kind, brimlo, screenshots) for kind in (Server, File)]
    with contextlib.ExitStack() as stack:
        for pair in pairs:
            stack.enter_context(pair.stack)
        busy_while(pairs)
        with pairs[0].database.away(), pairs[1].database.away():
            busy_while(pairs)
        for pair in pairs:
            pair.check("both machines and the database agree",
                       pair.desks[0].wait(pair.agree, PATIENCE))
            pair.check("every text that was copied is there",
                       sorted(pair.copied) == pair.texts()[0])
        pairs[0].check("that the server was away is in the log",
                       "sync unavailable: account:temporarilyUnavailable"
                       in "".join(desk.log.read_text() for desk in pairs[0].desks))

        # The second machine is told to leave the pasteboard alone.
        for pair in pairs:
            desk = pair.desks[1]
            desk.brimlo.terminate()
            desk.brimlo.wait()
            with desk.settings.open("a") as settings:
                settings.write("autoApplyFromiPhone=false\n")
            desk.start()
            before = desk.paste()
            pair.database.insert("from the phone")
            first = pair.desks[0]
            pair.check("the phone's text is on the clipboard within an interval",
                       first.wait(lambda: first.paste() == "from the phone", INTERVAL + 3))
            pair.check("the other machine has it in the history",
                       desk.wait(lambda: "from the phone" in pair.texts()[1], INTERVAL + 3))
            pair.check("and left its clipboard alone", desk.paste() == before)
        states = [[(desk.data / "clips.json").stat().st_mtime_ns for desk in pair.desks]
                  for pair in pairs]
        time.sleep(2 * INTERVAL)
        for pair, before in zip(pairs, states):
            pair.check("it was applied once", [
                pair.logged(desk, "auto-applied iPhone clip to pasteboard")
                for desk in pair.desks] == [1, 0])
            pair.check("later runs write nothing", before == [
                (desk.data / "clips.json").stat().st_mtime_ns for desk in pair.desks])
            pair.check("all agree still", pair.agree())
        faults = sum(desk.faults for pair in pairs for desk in pair.desks)
        if faults:
            for pair in pairs:
                for desk in pair.desks:
                    print(f"--- {pair.kind.__name__}\n{desk.log.read_text()}")
    print("all is well" if not faults else f"{faults} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
