#!/usr/bin/env python3
"""A raw send client: connects to a pim process's send socket, writes one request frame and
prints what comes back, with wire code of its own.

    python3 tests/peer/sendpeer.py SOCKET NAME SCRIPT

Prints "reply" and one line per reply field ("-r text", ...) when a reply came, "closed" when the
connection ended without one, "refused" when nobody listens.
"""
import socket
import struct
import sys

from peerwire import receive_exactly


def request(name, script, pid_hex):
    fields = [b"-n " + name, b"-r " + pid_hex + b" 1", b"-s " + script]
    return b"\0c" + b"".join(b"\0" + field for field in fields) + b"\0"


def main():
    path, name, script = sys.argv[1], sys.argv[2].encode(), sys.argv[3].encode()
    pid_hex = path.rsplit("/", 1)[-1].encode()
    connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    connection.settimeout(20)
    try:
        connection.connect(path)
    except OSError:
        print("refused")
        return
    body = request(name, script, pid_hex)
    # A server that refuses the sender may close before the whole request is written.
    try:
        connection.sendall(struct.pack(">I", len(body)) + body)
        header = receive_exactly(connection, 4)
    except (BrokenPipeError, ConnectionResetError):
        header = None
    if header is None:
        print("closed")
        return
    reply = receive_exactly(connection, struct.unpack(">I", header)[0])
    print("reply")
    for field in reply[3:].split(b"\0"):
        if field:
            print(field.decode())


if __name__ == "__main__":
    main()
