#!/usr/bin/env python3
"""Serves a built site folder on 127.0.0.1, as a good static web server would.

    scripts/serve-web.py [FOLDER] [--port N] [--prefix /apps/cartouchery/]

- A file with a precompressed copy beside it (`x.wasm.br`, `x.wasm.gz`) goes
  out as that copy when the browser accepts its encoding, with
  `Content-Encoding` and `Vary: Accept-Encoding`, so the 14 MB program
  travels as about a quarter of that.
- Every answer carries an ETag and `Cache-Control: no-cache`: the browser
  keeps the files and asks each time whether they are still current, and a
  new build is never mixed with an old cached file.
- Only files inside the folder are served. `..`, encoded dots or slashes,
  absolute paths and links that lead out all answer 404.

Python's standard library only, so it runs wherever the site is built.
"""

import argparse
import email.utils
import http.server
import os
import posixpath
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".wasm": "application/wasm",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".ico": "image/vnd.microsoft.icon",
    ".txt": "text/plain; charset=utf-8",
    ".gz": "application/gzip",
    ".zip": "application/zip",
    ".deb": "application/vnd.debian.binary-package",
    ".exe": "application/vnd.microsoft.portable-executable",
}

# The precompressed copies, in the order they are preferred.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def content_type(name):
    return TYPES.get(posixpath.splitext(name)[1].lower(), "application/octet-stream")


def accepted_encodings(header):
    """The codings an Accept-Encoding header allows (q=0 refuses one)."""
    accepted = set()
    for item in (header or "").split(","):
        coding, _, params = item.strip().partition(";")
        quality = 1.0
        for param in params.split(";"):
            key, _, value = param.strip().partition("=")
            if key == "q":
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        if coding and quality > 0:
            accepted.add(coding.strip().lower())
    if "*" in accepted:
        accepted.update(coding for coding, _ in ENCODINGS)
    return accepted


def site_file(root, url_path, prefix="/"):
    """The file inside root that url_path names, or None, and whether it names a folder.

    The path is decoded once; a name with a dot-dot part, a backslash, a NUL,
    an encoded slash, or one that leads out of root through a link is None.
    """
    if not url_path.startswith(prefix):
        return None, False
    raw = url_path[len(prefix):]
    if "%2f" in raw.lower() or "%5c" in raw.lower():
        return None, False
    name = urllib.parse.unquote(raw, errors="strict")
    if "\\" in name or "\0" in name or name.startswith("/"):
        return None, False
    parts = name.split("/")
    if any(part in ("..", ".") for part in parts):
        return None, False
    path = os.path.join(root, *[part for part in parts if part])
    folder = os.path.isdir(path)
    if folder:
        path = os.path.join(path, "index.html")
    return inside(root, path), folder


def inside(root, path):
    """The file's real path where it is a file inside root, through any links; else None."""
    real_root = os.path.realpath(root)
    real = os.path.realpath(path)
    if os.path.commonpath([real_root, real]) != real_root or not os.path.isfile(real):
        return None
    return real


class SiteHandler(http.server.BaseHTTPRequestHandler):
    root = "."
    prefix = "/"
    quiet = False
    protocol_version = "HTTP/1.1"
    body_bytes = 0

    def do_GET(self):
        self.answer(send_body=True)

    def do_HEAD(self):
        self.answer(send_body=False)

    def answer(self, send_body):
        self.body_bytes = 0
        try:
            url_path = urllib.parse.urlsplit(self.path).path
            path, folder = site_file(self.root, url_path, self.prefix)
        except (UnicodeDecodeError, ValueError):
            path, folder = None, False
        if path is None:
            self.refuse(404, b"not found\n", send_body)
            return
        # A folder's page links relative to the folder: its address ends in /.
        if folder and not url_path.endswith("/"):
            self.send_response(301)
            self.send_header("Location", url_path + "/")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        sent, encoding = path, None
        # A file that is itself compressed data (a .tar.gz) goes as it is.
        if not path.endswith((".gz", ".br")):
            accepted = accepted_encodings(self.headers.get("Accept-Encoding"))
            for coding, suffix in ENCODINGS:
                copy = inside(self.root, path + suffix)
                if coding in accepted and copy:
                    sent, encoding = copy, coding
                    break
        facts = os.stat(sent)
        tag = '"%x-%x%s"' % (facts.st_mtime_ns, facts.st_size, "-" + encoding if encoding else "")
        headers = {
            "Content-Type": content_type(path),
            "ETag": tag,
            "Last-Modified": email.utils.formatdate(facts.st_mtime, usegmt=True),
            "Cache-Control": "no-cache",
            "Vary": "Accept-Encoding",
            "X-Content-Type-Options": "nosniff",
        }
        if encoding:
            headers["Content-Encoding"] = encoding
        if tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            for key, value in headers.items():
                if key not in ("Content-Type",):
                    self.send_header(key, value)
            # No Content-Length: on a 304 it would give the length of the
            # body the browser keeps, and 0 is not that.
            self.end_headers()
            return
        with open(sent, "rb") as file:
            body = file.read()
        self.body_bytes = len(body) if send_body else 0
        self.send_response(200)
        for key, value in headers.items():
            self.send_header(key, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if send_body:
            self.wfile.write(body)

    def handle(self):
        try:
            super().handle()
        except (BrokenPipeError, ConnectionResetError):
            # The browser went away mid-file (a closed tab): nothing to do.
            self.close_connection = True

    def refuse(self, status, body, send_body):
        self.body_bytes = len(body) if send_body else 0
        self.send_response(status)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if send_body:
            self.wfile.write(body)

    def log_request(self, code="-", size="-"):
        # The bytes of each body sent, so that a measure can add up what
        # travelled.
        self.log_message('"%s" %s %d', self.requestline, str(code), self.body_bytes)

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)


def make_server(root, port=0, prefix="/", quiet=False):
    prefix = "/" + prefix.strip("/") + "/" if prefix.strip("/") else "/"
    handler = type("Handler", (SiteHandler,),
                   {"root": os.path.abspath(root), "prefix": prefix, "quiet": quiet})
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)


def main(argv=None):
    parser = argparse.ArgumentParser(description="Serve a built site folder on 127.0.0.1.")
    parser.add_argument("folder", nargs="?", default="build/wasm/site",
                        help="the site folder (default: build/wasm/site)")
    parser.add_argument("--port", type=int, default=8000, help="0 takes a free port (default 8000)")
    parser.add_argument("--prefix", default="/", help="serve the site under this subfolder")
    parser.add_argument("--quiet", action="store_true", help="log no requests")
    options = parser.parse_args(argv)
    if not os.path.isdir(options.folder):
        parser.error("no site folder at %s (build it: cmake --build --preset wasm)" % options.folder)
    server = make_server(options.folder, options.port, options.prefix, options.quiet)
    host, port = server.server_address[:2]
    # The first line says where: a test that asked for port 0 reads it.
    print("Serving %s at http://%s:%d%s" % (options.folder, host, port,
                                            server.RequestHandlerClass.prefix), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
