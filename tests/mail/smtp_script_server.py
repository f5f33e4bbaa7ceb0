#!/usr/bin/python3
"""An SMTP peer that misbehaves on cue, on 127.0.0.1.

usage: smtp_script_server.py STEP...

The first STEP is sent on connection, each further one after a line from the client. After a reply
starting with 354 the message is read up to its final "." first. "<stall>" sends nothing and waits,
"<close>" closes the connection. The chosen port is printed on stdout.
"""
import socket
import sys
import time

steps = sys.argv[1:]
server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen(1)
print(server.getsockname()[1], flush=True)
conn, _ = server.accept()
reader = conn.makefile("rb")
message_read = False
for i, step in enumerate(steps):
    if i > 0 and not message_read:
        line = reader.readline()
        if not line:
            break
    message_read = False
    if step == "<stall>":
        time.sleep(120)
        break
    if step == "<close>":
        break
    conn.sendall(step.encode() + b"\r\n")
    if step.startswith("354"):
        while reader.readline().rstrip(b"\r\n") != b".":
            pass
        message_read = True
conn.close()
