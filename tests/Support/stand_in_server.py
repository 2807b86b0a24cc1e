"""A small shared beach for the tests; see StandInServer.h.

Each line of standard input is a JSON array, the name of a method of Controls and its arguments, and is answered
with one line of JSON. The server ends with its input. The only argument is a PEM file for wss, or empty.
"""

import asyncio
import http
import json
import logging
import pathlib
import ssl
import sys

import websockets
from websockets.frames import Opcode


class Player:
    """One connection."""

    def __init__(self, socket):
        self.socket = socket
        self.code = None
        self.stretches = set()

    def tell(self, type, **keys):
        websockets.broadcast([self.socket], json.dumps({"type": type, **keys}))


class Beach:
    """The rules: a method on_TYPE for each type of message."""

    def __init__(self):
        self.players = []
        self.codes = {}  # by player id
        self.friends = {}  # lists of codes, by code
        self.finds = {}  # by id, as are the next two
        self.holders = {}
        self.notes = {}

    def hear(self, player, message):
        handler = getattr(self, "on_" + message["type"], None)
        if handler:
            handler(player, **message)

    def tell_watchers(self, stretch, but, type, **keys):
        for player in self.players:
            if stretch in player.stretches and player is not but:
                player.tell(type, **keys)

    def on_hello(self, sender, player, **_):
        sender.code = self.codes.setdefault(player, f"AAA-{len(self.codes) + 1:03}")
        self.friends.setdefault(sender.code, [])
        sender.tell("beach", beach_id="stand-in", seed=1, server_time=0)

    def on_watch(self, sender, stretches, **_):
        sender.stretches = set(stretches)
        for k in stretches:
            lying = [find for find in self.finds.values() if find["k"] == k and find["id"] not in self.holders]
            sender.tell("stretch", k=k, finds=lying)
            sender.tell("notes", k=k, notes=[note for note in self.notes.values() if note["k"] == k])

    def claim(self, sender, id):
        granted = id in self.finds and self.holders.setdefault(id, sender.code) == sender.code
        if not granted:
            sender.tell("refused", id=id)
        return granted

    def on_pick_up(self, sender, k, id, **_):
        if self.claim(sender, id):
            self.tell_watchers(k, sender, "held", k=k, id=id)

    def on_put_back(self, sender, k, id, yaw, **_):
        if self.claim(sender, id):
            del self.holders[id]
            self.finds[id]["yaw"] = yaw
            self.tell_watchers(k, sender, "put_back", find=self.finds[id])

    def on_keep(self, sender, k, id, **_):
        if self.claim(sender, id):
            del self.holders[id], self.finds[id]
            self.tell_watchers(k, sender, "taken", k=k, id=id)

    def on_steps(self, sender, k, prints, **_):
        aged = [value for at in range(0, len(prints), 4) for value in [*prints[at : at + 4], 0]]
        self.tell_watchers(k, sender, "prints", prints=aged)

    def on_write(self, sender, k, x, z, yaw, to, text, **_):
        if to not in self.friends[sender.code]:
            return sender.tell("write_refused", reason="not_friend")
        sender.tell("written")
        note = {"id": f"note-{x}-{z}", "k": k, "x": x, "z": z, "yaw": yaw, "text": text, "from": sender.code}
        self.add_note(note, sender)

    def add_note(self, note, writer=None):
        self.notes[note["id"]] = note
        self.tell_watchers(note["k"], writer, "notes", k=note["k"], notes=[note])

    def on_wash(self, sender, id, **_):
        self.notes.pop(id, None)

    def on_friend_code(self, sender, **_):
        sender.tell("friend_code", code=sender.code)

    def on_friends(self, sender, **_):
        sender.tell("friends", codes=self.friends[sender.code])

    def on_add_friend(self, sender, code, **_):
        if code == sender.code or code not in self.friends:
            return sender.tell("friend_refused", reason="self" if code == sender.code else "unknown")
        if code not in self.friends[sender.code]:
            self.friends[sender.code].append(code)
            self.friends[code].append(sender.code)
        sender.tell("friend_added", code=code)
        self.on_friends(sender)

    def on_remove_friend(self, sender, code, **_):
        if code in self.friends[sender.code]:
            self.friends[sender.code].remove(code)
            self.friends[code].remove(sender.code)
        self.on_friends(sender)


class Controls:
    """The port, which serves both WebSocket and HTTP, and what a test may do to it."""

    def __init__(self):
        self.beach = Beach()
        self.mood = "serving"
        self.resumed = asyncio.Event()
        self.files = {}
        self.texts = []
        self.backlog = []
        self.knocked = 0

    async def listen(self, certificate):
        self.tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER) if certificate else None
        if self.tls:
            self.tls.load_cert_chain(certificate)
        server = await websockets.serve(
            self.converse, "127.0.0.1", 0, ssl=self.tls, process_request=self.request, ping_interval=None
        )
        self.port = server.sockets[0].getsockname()[1]

    async def request(self, path, _headers):
        if self.mood == "away":
            return http.HTTPStatus.SERVICE_UNAVAILABLE, [], b""
        if path in self.files:
            return http.HTTPStatus.OK, [], self.files[path].read_bytes()
        if path != "/v2/ws":
            return http.HTTPStatus.NOT_FOUND, [], b""
        self.knocked += 1
        if self.mood == "stalling":
            await self.resumed.wait()

    async def converse(self, socket):
        player = Player(socket)
        self.beach.players.append(player)
        try:
            async for text in socket:
                self.texts.append(text)
                self.backlog.append((player, json.loads(text)))
                self.catch_up()
        except websockets.ConnectionClosed:
            pass
        self.beach.players.remove(player)

    def catch_up(self):
        while self.backlog and self.mood != "silent":
            self.beach.hear(*self.backlog.pop(0))

    def url(self):
        return f"wss://localhost:{self.port}/v2/ws" if self.tls else f"ws://127.0.0.1:{self.port}/v2/ws"

    def offer(self, file):
        path = f"/files/{len(self.files)}"
        self.files[path] = pathlib.Path(file)
        return f"http://127.0.0.1:{self.port}{path}"

    def lay(self, find):
        self.beach.finds[find["id"]] = find
        self.beach.tell_watchers(find["k"], None, "arrived", find=find)

    def write(self, note):
        self.beach.add_note(note)

    def know_code(self, code):
        self.beach.friends.setdefault(code, [])

    def send(self, text, cuts):
        data = text.encode()
        for player in self.beach.players:
            for start, end in zip([0, *cuts], [*cuts, len(data)]):
                player.socket.write_frame_sync(end == len(data), Opcode.CONT if start else Opcode.TEXT, data[start:end])

    def go_away(self):
        self.mood = "away"
        for player in self.beach.players:
            player.socket.transport.abort()

    def stall_handshakes(self):
        self.mood = "stalling"
        self.resumed.clear()

    def fall_silent(self):
        self.mood = "silent"

    def resume(self):
        self.mood = "serving"
        self.resumed.set()
        self.catch_up()

    def close_connections(self):
        for player in self.beach.players:
            asyncio.create_task(player.socket.close())

    def received(self):
        return self.texts

    def knocks(self):
        return self.knocked


async def main():
    logging.getLogger("asyncio").setLevel(logging.CRITICAL)  # Tests break connections on purpose.
    controls = Controls()
    await controls.listen(sys.argv[1])
    while line := await asyncio.to_thread(sys.stdin.buffer.readline):
        method, *arguments = json.loads(line)
        print(json.dumps(getattr(controls, method)(*arguments)), flush=True)


asyncio.run(main())
