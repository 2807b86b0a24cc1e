#!/usr/bin/python3
"""The views that need the shared beach: notes in the sand, and the friends overlay. From the project's root:

    tools/drive/shared_views.py [DATA_DIR]

The tests' stand-in server plays the shared beach, on a port of this machine. The pictures go to build/views, beside
those of views.txt, and the friends overlay at each shape of screen of sizes.txt to build/views/sizes/WxH, beside the
offline one; the game's preferences go to DATA_DIR, or to a new temporary folder.
"""

import json
import math
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
DRIVE = ROOT / "build/release/bin/quillmarsh-drive"
SERVER = ROOT / "tests/Support/stand_in_server.py"
VIEWS = ROOT / "build/views"

ALONG = (0.34, 0.94)  # the shore's direction on the ground (x, z)
STRETCH = 50  # metres, as the server's
AHEAD = 2.4  # metres from the walker's feet to the note's centre
FRIEND = "ABC-123"
MORE_FRIENDS = ["DEF-456", "GHI-789", "JKL-012", "MNO-345", "PQR-678", "STU-901", "VWX-234"]
SIZES = [(1600, 740), (1280, 720), (2340, 1080), (520, 900), (320, 200)]
OUTSIDE_FIELDS = "tap 800 20"  # bare backdrop of the friends overlay at the default size, which ends a name's writing

# Each: the clock, the weather, how the walker stands (S, UP, YAW, PITCH) to look at the note, and the note.
NOTE_VIEWS = {
    "note-morning": (1767226500, "Clear", (500, 5, 20, 34), "Meet me by the rocks"),
    "note-evening": (1767227400, "Golden", (500, 5, 110, 34), "Meet me by the rocks"),
    "note-greek": (1767226500, "Clear", (560, 5, 20, 34), "Τα λέμε στα βράχια"),
    "note-japanese": (1767226500, "Clear", (620, 5, 20, 34), "岩のそばで会おう、潮が引いたら貝を探そう"),
    "note-arabic": (1767226500, "Clear", (680, 5, 20, 34), "نلتقي عند الصخور!"),
    "note-hebrew": (1767226500, "Clear", (740, 5, 20, 34), "נתראה ליד הסלעים."),
    "note-latin-arabic": (1767226500, "Clear", (800, 5, 20, 34), "Meet me عند الصخور at 5"),
    "note-hebrew-lines": (1767226500, "Clear", (860, 5, 20, 34), "שלום.\nSee you."),
    "note-greek-name": (1767226500, "Clear", (920, 5, 20, 34), "λέμε (Sam)"),
}
# Friends whom the player has named in other scripts, beside their codes; the last is still being written.
NAMED_FRIENDS = dict(
    zip([FRIEND, *MORE_FRIENDS], ["שלום.", "مرحبا.", "Sam.", "Γιάννης", "さくら", "أحمد"]))
# The overlay shows six friends, so these come in a list of their own, after which the first two are shown again.
# The last is a name as long as a name may be, wider than its field, whose writing has ended.
LATER_FRIENDS = {"YZA-567": "สมชาย", "BCD-890": "प्रिया", "EFG-123": "Mia 🐚", "HIJ-456": "שמואל יוסף עגנון מבוטשאט"}


class Talker:
    """A child process that answers each line with one line of JSON."""

    def __init__(self, args):
        self.process = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline()
        if not answer:
            sys.exit(f"{self.process.args[0]} ended at: {line}")
        return json.loads(answer)

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=30)


def drive(game, line):
    answer = game.ask(line)
    if not answer.get("ok"):
        sys.exit(f"{line}: {answer.get('error')}")
    return answer


def write_note(server, game, name, text):
    """Lays a note where the walker looks, written to face the walker."""
    walker = drive(game, "state")["walker"]
    yaw = math.radians(walker["yaw"])
    x = walker["x"] + math.sin(yaw) * AHEAD
    z = walker["z"] + math.cos(yaw) * AHEAD
    k = math.floor((x * ALONG[0] + z * ALONG[1]) / STRETCH)
    note = {"id": name, "k": k, "x": x, "z": z, "yaw": yaw, "age": 0, "text": text, "from": FRIEND}
    server.ask(json.dumps(["write", note]))


def join(server, game, data, before=()):
    lines = [f"data {data}", f"server {server.ask(json.dumps(['url']))}", "start", "press Begin", "live 2"]
    for line in [*before, *lines]:
        drive(game, line)
    if not drive(game, "state")["ready"]:
        sys.exit("the game did not join the stand-in beach")


def friends_at_sizes(server, data):
    """The overlay with no friends yet, and then with eight of them just after adding one."""
    for player, (width, height) in enumerate(SIZES, start=2):
        folder = VIEWS / f"sizes/{width}x{height}"
        folder.mkdir(parents=True, exist_ok=True)
        game = Talker([str(DRIVE)])
        try:
            # A player of its own, who has no friends yet.
            join(server, game, f"{data}/{width}x{height}", [f"screen {width} {height}", f"seed {player}"])
            for line in ["press Collection", "live 1", "press Friends", "live 1", f"shot {folder}/friends-none.png",
                         "press AddCode", f"type {FRIEND}", "press Add", "live 1.5"]:
                drive(game, line)
            server.ask(json.dumps(["send", json.dumps({"type": "friends", "codes": [FRIEND, *MORE_FRIENDS]}), []]))
            drive(game, "live 1")
            drive(game, f"shot {folder}/friends-online.png")
        finally:
            game.close()


def main():
    VIEWS.mkdir(parents=True, exist_ok=True)
    data = sys.argv[1] if len(sys.argv) > 1 else tempfile.mkdtemp(prefix="quillmarsh-views-")
    server = Talker(["/usr/bin/python3", str(SERVER), ""])  # Debian's modules are seen by its own interpreter only.
    server.ask(json.dumps(["know_code", FRIEND]))
    game = Talker([str(DRIVE)])
    try:
        join(server, game, data)

        for name, (clock, weather, (s, up, yaw, pitch), text) in NOTE_VIEWS.items():
            for line in [f"weather {weather}", f"clock {clock}", f"stand {s} {up} {yaw} {pitch}", "wait 1"]:
                drive(game, line)
            write_note(server, game, name, text)
            drive(game, "live 1.5")
            drive(game, f"shot {VIEWS / name}.png")

        for line in ["press Collection", "live 1", "press Friends", "live 1", "press AddCode", f"type {FRIEND}",
                     "press Add", "live 1.5", f"shot {VIEWS}/friends.png"]:
            drive(game, line)
        server.ask(json.dumps(["send", json.dumps({"type": "friends", "codes": [FRIEND, *MORE_FRIENDS]}), []]))
        drive(game, "live 1")
        for code, friend in NAMED_FRIENDS.items():
            for line in [f"press Friend {code}/Name", f"type {friend}", "live 0.3"]:
                drive(game, line)
        drive(game, f"shot {VIEWS}/friends-named.png")
        print(json.dumps(drive(game, "state")["missingGlyphs"]), "letters of the friends overlay are missing")

        codes = [*LATER_FRIENDS, FRIEND, MORE_FRIENDS[0]]
        server.ask(json.dumps(["send", json.dumps({"type": "friends", "codes": codes}), []]))
        drive(game, "live 1")
        for code, friend in LATER_FRIENDS.items():
            for line in [f"press Friend {code}/Name", f"type {friend}", "live 0.3"]:
                drive(game, line)
        for line in [OUTSIDE_FIELDS, "live 0.3", f"shot {VIEWS}/friends-named-later.png"]:
            drive(game, line)
        print(json.dumps(drive(game, "state")["missingGlyphs"]), "letters of the later friends are missing")
    finally:
        game.close()
    try:
        friends_at_sizes(server, data)
    finally:
        server.close()


if __name__ == "__main__":
    main()
