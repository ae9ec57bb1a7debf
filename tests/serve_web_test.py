"""scripts/serve-web.py against a small site folder, through real HTTP on 127.0.0.1."""

import gzip
import http.client
import importlib.util
import os
import pathlib
import sys
import tempfile
import threading
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[1] / "scripts" / "serve-web.py"
module_spec = importlib.util.spec_from_file_location("serve_web", SCRIPT)
serve_web = importlib.util.module_from_spec(module_spec)
module_spec.loader.exec_module(serve_web)

PROGRAM = b"\0asm" + bytes(range(256)) * 8
# Made once: gzip stamps the time, and a second made a second later differs.
GZIP_COPY = gzip.compress(PROGRAM, mtime=0)


class ServeWeb(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        top = pathlib.Path(cls.folder.name)
        site = top / "site"
        (site / "licenses").mkdir(parents=True)
        (site / "cartouchery.wasm").write_bytes(PROGRAM)
        # Marked copies, so that a test sees which one was sent.
        (site / "cartouchery.wasm.br").write_bytes(b"brotli copy")
        (site / "cartouchery.wasm.gz").write_bytes(GZIP_COPY)
        (site / "index.html").write_text("<!doctype html><title>page</title>")
        (site / "licenses" / "index.html").write_text("licences")
        (site / "source.tar.gz").write_bytes(gzip.compress(b"tar"))
        (top / "secret.txt").write_text("outside the site")
        os.symlink(top / "secret.txt", site / "link.txt")
        # A compressed copy that leads out of the site is no copy at all.
        (site / "notes.txt").write_text("inside")
        os.symlink(top / "secret.txt", site / "notes.txt.br")
        cls.server = serve_web.make_server(str(site), prefix="/apps/cartouchery/", quiet=True)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        cls.folder.cleanup()

    def get(self, path, headers=None, method="GET"):
        connection = http.client.HTTPConnection(*self.server.server_address[:2], timeout=10)
        connection.putrequest(method, path, skip_accept_encoding=True)
        for key, value in (headers or {}).items():
            connection.putheader(key, value)
        connection.endheaders()
        response = connection.getresponse()
        body = response.read()
        connection.close()
        return response, body

    def test_sends_the_copy_the_browser_accepts(self):
        cases = [
            ("gzip, deflate, br", "br", b"brotli copy"),
            ("gzip", "gzip", GZIP_COPY),
            ("br;q=0, gzip;q=0.5", "gzip", GZIP_COPY),
            ("*", "br", b"brotli copy"),
            ("identity", None, PROGRAM),
            (None, None, PROGRAM),
        ]
        for accept, encoding, body in cases:
            with self.subTest(accept=accept):
                response, sent = self.get("/apps/cartouchery/cartouchery.wasm",
                                          {"Accept-Encoding": accept} if accept else {})
                self.assertEqual(response.status, 200)
                self.assertEqual(response.getheader("Content-Encoding"), encoding)
                self.assertEqual(response.getheader("Content-Type"), "application/wasm")
                self.assertEqual(response.getheader("Vary"), "Accept-Encoding")
                self.assertEqual(sent, body)
                self.assertEqual(int(response.getheader("Content-Length")), len(body))

    def test_compressed_data_goes_as_it_is(self):
        response, body = self.get("/apps/cartouchery/source.tar.gz", {"Accept-Encoding": "gzip, br"})
        self.assertEqual(response.getheader("Content-Encoding"), None)
        self.assertEqual(response.getheader("Content-Type"), "application/gzip")
        self.assertEqual(gzip.decompress(body), b"tar")

    def test_types_and_folders(self):
        cases = [
            ("/apps/cartouchery/", "text/html; charset=utf-8", b"<!doctype html><title>page</title>"),
            ("/apps/cartouchery/index.html", "text/html; charset=utf-8", None),
            ("/apps/cartouchery/licenses/", "text/html; charset=utf-8", b"licences"),
        ]
        for path, content_type, body in cases:
            with self.subTest(path=path):
                response, sent = self.get(path)
                self.assertEqual(response.status, 200)
                self.assertEqual(response.getheader("Content-Type"), content_type)
                if body is not None:
                    self.assertEqual(sent, body)

    def test_a_folder_without_its_slash_is_sent_to_it(self):
        response, _ = self.get("/apps/cartouchery/licenses")
        self.assertEqual(response.status, 301)
        self.assertEqual(response.getheader("Location"), "/apps/cartouchery/licenses/")

    def test_a_kept_copy_is_revalidated(self):
        for accept in ("br", "gzip", "identity"):
            with self.subTest(accept=accept):
                first, _ = self.get("/apps/cartouchery/cartouchery.wasm", {"Accept-Encoding": accept})
                self.assertEqual(first.getheader("Cache-Control"), "no-cache")
                tag = first.getheader("ETag")
                again, body = self.get("/apps/cartouchery/cartouchery.wasm",
                                       {"Accept-Encoding": accept, "If-None-Match": tag})
                self.assertEqual(again.status, 304)
                self.assertEqual(body, b"")
        tags = {self.get("/apps/cartouchery/cartouchery.wasm", {"Accept-Encoding": a})[0]
                .getheader("ETag") for a in ("br", "gzip", "identity")}
        self.assertEqual(len(tags), 3, "each encoding needs its own ETag")

    def test_head_sends_no_body(self):
        response, body = self.get("/apps/cartouchery/cartouchery.wasm", method="HEAD")
        self.assertEqual(response.status, 200)
        self.assertEqual(int(response.getheader("Content-Length")), len(PROGRAM))
        self.assertEqual(body, b"")

    def test_a_copy_outside_the_site_is_not_sent(self):
        response, body = self.get("/apps/cartouchery/notes.txt", {"Accept-Encoding": "br"})
        self.assertEqual((response.status, response.getheader("Content-Encoding"), body), (200, None, b"inside"))

    def test_nothing_outside_the_site(self):
        for path in ["/apps/cartouchery/../secret.txt", "/apps/cartouchery/%2e%2e/secret.txt",
                     "/apps/cartouchery/%2E%2E%2fsecret.txt", "/apps/cartouchery/licenses/..%2f..%2fsecret.txt",
                     "/apps/cartouchery//etc/passwd", "/apps/cartouchery/%2fetc%2fpasswd",
                     "/apps/cartouchery/..\\secret.txt", "/apps/cartouchery/%00index.html",
                     "/apps/cartouchery/link.txt", "/apps/cartouchery/%ff",
                     "/secret.txt", "/index.html", "/apps/cartouchery/missing.js"]:
            with self.subTest(path=path):
                response, body = self.get(path)
                self.assertEqual(response.status, 404)
                self.assertNotIn(b"outside", body)


if __name__ == "__main__":
    unittest.main(verbosity=2)
