#!/usr/bin/env python3
"""The server's side of one remote-file data connection, on a free loopback port.

    datapeer.py download SIZE   sends SIZE bytes (byte i is (7 i + 3) mod 256) in blocks of 512
    datapeer.py fail            announces a failed sender (flag 3)
    datapeer.py upload          receives blocks until the last one, acknowledging each

Prints "port N" when it listens, then, once the client has gone, "headers W W ..." (the words
the client sent, in hexadecimal) and for an upload "data HEX" (what arrived). It serves one
connection and stops by itself after 20 seconds or when its standard input closes. Its block
code is its own, written from the protocol: a header is one 32-bit word in network order, the
flag in the high half, the length of the data that follow in the low half.
"""

import os
import select
import socket
import struct
import sys
import threading

BLOCK = 512
LIMIT_SECONDS = 20


def receive_exactly(connection, count):
    data = b""
    while len(data) < count:
        piece = connection.recv(count - len(data))
        if not piece:
            return None
        data += piece
    return data


def read_word(connection, words):
    raw = receive_exactly(connection, 4)
    if raw is None:
        return None
    word = struct.unpack(">I", raw)[0]
    words.append(word)
    return word


def header(flag, length):
    return struct.pack(">I", flag << 16 | length)


def download(connection, size, words):
    data = bytes((7 * i + 3) % 256 for i in range(size))
    pieces = [data[i:i + BLOCK] for i in range(0, size, BLOCK)]
    if size % BLOCK == 0:
        pieces.append(b"")  # a last block that is full is followed by an empty one
    for number, piece in enumerate(pieces):
        last = number == len(pieces) - 1
        connection.sendall(header(1 if last else 0, len(piece)) + piece)
        acknowledgement = read_word(connection, words)
        if acknowledgement != 0:
            return


def fail(connection, words):
    connection.sendall(header(3, 0))
    read_word(connection, words)


def upload(connection, words):
    received = b""
    while True:
        word = read_word(connection, words)
        if word is None:
            break
        length = word & 0xFFFF
        data = receive_exactly(connection, length) if length else b""
        if data is None:
            break
        received += data
        flag = word >> 16
        connection.sendall(header(1 if flag == 1 else 0, 0))
        if flag != 0:
            break
    return received


def stop_when_stdin_closes():
    readable, _, _ = select.select([sys.stdin], [], [], LIMIT_SECONDS)
    if readable:
        sys.stdin.read()
    os._exit(0)


def main(arguments):
    threading.Thread(target=stop_when_stdin_closes, daemon=True).start()
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(1)
    listener.settimeout(LIMIT_SECONDS)
    print(f"port {listener.getsockname()[1]}", flush=True)
    connection, _ = listener.accept()
    connection.settimeout(LIMIT_SECONDS)
    words = []
    received = None
    if arguments[0] == "download":
        download(connection, int(arguments[1]), words)
    elif arguments[0] == "fail":
        fail(connection, words)
    else:
        received = upload(connection, words)
    # The client closes first, so that it never sees a reset before its last header.
    while connection.recv(4096):
        pass
    connection.close()
    print("headers " + " ".join(f"{word:08x}" for word in words), flush=True)
    if received is not None:
        print("data " + received.hex(), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
