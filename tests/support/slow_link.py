"""A slow link: forwards each TCP connection to one address, and delays what it carries each way.

Arguments: the address and the port to listen on, the address and the port to forward to, and the delay of
each way in milliseconds. Each line on standard input sets the delay anew, for what arrives after it. Prints
"ready" once it listens, and stops at the end of its standard input.
"""

import asyncio
import socket
import sys
import threading

delay = 0.0


def read_delays(loop, stopped):
    global delay
    for line in sys.stdin:
        delay = int(line) / 1000
    loop.call_soon_threadsafe(stopped.set_result, None)


async def carry(reader, writer):
    """Sends each piece when its delay has passed, in the order it came."""
    loop = asyncio.get_running_loop()
    pieces = asyncio.Queue()

    async def send():
        while True:
            due, piece = await pieces.get()
            await asyncio.sleep(max(0.0, due - loop.time()))
            if not piece:
                writer.write_eof()
                return
            writer.write(piece)
            await writer.drain()

    sender = asyncio.create_task(send())
    try:
        while piece := await reader.read(65536):
            pieces.put_nowait((loop.time() + delay, piece))
        pieces.put_nowait((loop.time() + delay, b""))
        await sender
    except (ConnectionError, OSError):
        sender.cancel()
        writer.close()


async def forward(client_reader, client_writer, target):
    try:
        server_reader, server_writer = await asyncio.open_connection(*target)
    except OSError:
        client_writer.close()
        return
    for connection in (client_writer, server_writer):
        connection.get_extra_info("socket").setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    await asyncio.gather(carry(client_reader, server_writer), carry(server_reader, client_writer),
                         return_exceptions=True)
    client_writer.close()
    server_writer.close()


async def main():
    global delay
    address, port, target_address, target_port, milliseconds = sys.argv[1:6]
    delay = int(milliseconds) / 1000
    target = (target_address, int(target_port))
    loop = asyncio.get_running_loop()
    stopped = loop.create_future()
    server = await asyncio.start_server(lambda r, w: forward(r, w, target), address, int(port))
    threading.Thread(target=read_delays, args=(loop, stopped), daemon=True).start()
    print("ready", flush=True)
    async with server:
        await stopped


asyncio.run(main())
