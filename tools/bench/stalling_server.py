"""A content server on this machine that never finishes an answer, to time how long a launch waits for it."""

import socket
import threading
import time

HEADER = b"HTTP/1.1 200 OK\r\nContent-Length: 64\r\n\r\n"


class StallingServer:
    """`silent` takes each request and says nothing; `trickle` answers one byte every half second."""

    def __init__(self, mode):
        self.mode = mode
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.url = f"http://127.0.0.1:{self.listener.getsockname()[1]}"
        self.connections = []
        threading.Thread(target=self.accept, daemon=True).start()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.listener.close()
        for connection in self.connections:
            connection.close()

    def accept(self):
        while True:
            try:
                connection, _ = self.listener.accept()
            except OSError:
                return
            self.connections.append(connection)
            threading.Thread(target=self.answer, args=(connection,), daemon=True).start()

    def answer(self, connection):
        try:
            connection.recv(4096)
            if self.mode == "trickle":
                connection.sendall(HEADER)
                while True:
                    time.sleep(0.5)
                    connection.sendall(b"0")
        except OSError:
            pass
