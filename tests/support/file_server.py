"""Serves a folder by FTP and HTTP on loopback; see FileServer.h. Arguments: folder, user, password."""

import functools
import http.server
import logging
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

folder, user, password = sys.argv[1:]


class Ftp(FTPHandler):
    authorizer = DummyAuthorizer()
    auth_failed_timeout = 0

    def ftp_NLST(self, path):
        if os.path.isdir(path) and not os.listdir(path):
            return self.respond("550 No files found.")
        return super().ftp_NLST(path)

    def ftp_ALLO(self, line):
        return self.respond("502 Command not implemented.")

    def ftp_SIZE(self, path):
        if path.endswith(".cut"):
            return self.respond("213 %d" % (2 * os.path.getsize(path)))
        return super().ftp_SIZE(path)


class Http(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        path = self.translate_path(self.path)
        if path.endswith(".moved"):
            with open(path) as target:
                return self.answer(302, b"", Location=target.read().strip())
        if path.endswith(".cut"):
            with open(path, "rb") as page:
                body = page.read()
            return self.answer(200, body, **{"Content-Length": str(2 * len(body))})
        return super().do_GET()

    def answer(self, status, body, **headers):
        self.send_response(status)
        headers.setdefault("Content-Length", str(len(body)))
        for name, value in headers.items():
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *_):
        with open(os.path.join(folder, "http.log"), "a") as log:
            print(self.command, self.headers["Host"], self.path, file=log)


logging.basicConfig(level=logging.ERROR)
Ftp.authorizer.add_user(user, password, folder, perm="elradfmw")
ftp = FTPServer(("127.0.0.1", 0), Ftp)
web = http.server.HTTPServer(("127.0.0.1", 0), functools.partial(Http, directory=folder))
for server in ftp, web:
    threading.Thread(target=server.serve_forever, daemon=True).start()
print(ftp.address[1], web.server_port, flush=True)
sys.stdin.read()  # until the test is gone
