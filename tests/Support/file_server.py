"""A web server on loopback that serves one file, well and badly. See FileServer.h."""

import http.server
import pathlib
import sys
import threading

BODY = pathlib.Path(sys.argv[1]).read_bytes()
two_at_once = threading.Barrier(2)


class Handler(http.server.BaseHTTPRequestHandler):
    def reply(self, status, body=b"", length=None, location=None, sized=True):
        self.send_response(status)
        if sized:
            self.send_header("Content-Length", length or len(body))
        if location:
            self.send_header("Location", location)
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        match self.path:
            case "/file":
                self.reply(200, BODY)
            case "/pair":
                two_at_once.wait()
                self.reply(200, BODY)
            case "/moved":
                self.reply(302, location="/file")
            case "/to-disk":
                self.reply(302, location=pathlib.Path(sys.argv[1]).as_uri())
            case "/login":
                self.reply(200, b"<html><body>Welcome to the hotel's network.</body></html>")
            case "/cut":
                self.reply(200, BODY[: len(BODY) // 2], len(BODY))
            case "/unsized":
                # Without a length the closing of the line is the only end there is, so half looks whole.
                self.reply(200, BODY[: len(BODY) // 2], sized=False)
            case "/stall":
                self.reply(200, BODY[: len(BODY) // 2], len(BODY))
                threading.Event().wait()
            case _:
                self.reply(404, b"no such file")

    def log_message(self, *_):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
threading.Thread(target=server.serve_forever, daemon=True).start()
print(server.server_port, flush=True)
sys.stdin.read()
