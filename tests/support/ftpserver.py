#!/usr/bin/python3
"""An FTP server on 127.0.0.1 for the tests: one user with a root folder, FTPS with a certificate
it makes itself, or plain FTP. It prints the port it got, then serves until its parent closes
its standard input or --max-seconds pass, whichever comes first."""

import argparse
import os
import sys
import threading


def make_certificate(cert_path, key_path):
    """A self-signed certificate for 127.0.0.1 and localhost; the test trusts it as its CA file."""
    from OpenSSL import crypto

    key = crypto.PKey()
    key.generate_key(crypto.TYPE_RSA, 2048)
    cert = crypto.X509()
    cert.set_version(2)
    cert.set_serial_number(int.from_bytes(os.urandom(8), "big"))
    cert.get_subject().CN = "127.0.0.1"
    cert.set_issuer(cert.get_subject())
    cert.gmtime_adj_notBefore(-3600)
    cert.gmtime_adj_notAfter(7 * 24 * 3600)
    cert.set_pubkey(key)
    cert.add_extensions([
        crypto.X509Extension(b"basicConstraints", True, b"CA:TRUE"),
        crypto.X509Extension(b"subjectAltName", False, b"IP:127.0.0.1, DNS:localhost"),
    ])
    cert.sign(key, "sha256")
    with open(cert_path, "wb") as f:
        f.write(crypto.dump_certificate(crypto.FILETYPE_PEM, cert))
    fd = os.open(key_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
    with os.fdopen(fd, "wb") as f:
        f.write(crypto.dump_privatekey(crypto.FILETYPE_PEM, key))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--tls", action="store_true", help="FTPS, TLS required on both channels")
    parser.add_argument("--cert", help="where the certificate goes (with --tls)")
    parser.add_argument("--throttle", type=int, default=0, help="bytes a second on the data channel")
    parser.add_argument("--max-seconds", type=float, default=120)
    args = parser.parse_args()

    import logging
    logging.basicConfig(level=int(os.environ.get("FTPSERVER_LOG", logging.ERROR)), stream=sys.stderr)

    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib import handlers
    from pyftpdlib.servers import FTPServer

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")

    if args.tls:
        if not args.cert:
            parser.error("--tls needs --cert")
        key_path = args.cert + ".key"
        make_certificate(args.cert, key_path)

        class Handler(handlers.TLS_FTPHandler):
            pass

        Handler.certfile = args.cert
        Handler.keyfile = key_path
        Handler.tls_control_required = True
        Handler.tls_data_required = True

        class SecureData(handlers.TLS_DTPHandler):
            # Clients may start the data channel's handshake before they send the transfer
            # command; the stock handler takes such early bytes for a hang-up and closes.
            def readable(self):
                if self._ssl_accepting:
                    return True
                if not self.receive and not self._initialized:
                    return False
                return super().readable()

        dtp = SecureData
    else:
        class Handler(handlers.FTPHandler):
            pass

        dtp = handlers.DTPHandler

    if args.throttle > 0:
        class Throttled(dtp, handlers.ThrottledDTPHandler):
            read_limit = args.throttle
            write_limit = args.throttle
        dtp = Throttled
    Handler.dtp_handler = dtp
    Handler.authorizer = authorizer
    Handler.banner = "Test server ready."
    Handler.passive_ports = None

    server = FTPServer(("127.0.0.1", 0), Handler)
    print(server.socket.getsockname()[1], flush=True)

    def stop_when_orphaned():
        # The parent closed our input or went away.
        try:
            while sys.stdin.buffer.read(4096):
                pass
        except OSError:
            pass
        os._exit(0)

    threading.Thread(target=stop_when_orphaned, daemon=True).start()
    timer = threading.Timer(args.max_seconds, lambda: os._exit(0))
    timer.daemon = True
    timer.start()
    server.serve_forever(handle_exit=False)


if __name__ == "__main__":
    main()
