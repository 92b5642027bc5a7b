"""Wire code the test peers share among themselves (never with the program under test)."""


def receive_exactly(connection, count):
    """The next `count` bytes of a stream socket, or None when it closes before they came."""
    data = b""
    while len(data) < count:
        piece = connection.recv(count - len(data))
        if not piece:
            return None
        data += piece
    return data
