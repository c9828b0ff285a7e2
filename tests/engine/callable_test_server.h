/*
 * Runs a small blocking HTTP server on a thread of its own, so tests can see what a client sends
 * and choose what it gets back. The constructor opens the listener and starts the thread, which
 * accepts a connection, reads one request, records it, replies and closes. Tests read the recorded
 * requests under a mutex and can wait for them on a condition variable. Blocking waits for input
 * are cut into 50 ms polls, so the thread soon notices the stop flag that the destructor sets.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine::test {

// A one-connection-at-a-time HTTP/1.1 server on 127.0.0.1 and an ephemeral port, enough to stand
// in for the functions emulator: it records each request and sends one canned reply.
class CallableTestServer {
 public:
  struct Reply {
    int status = 200;
    std::string body = R"({"result":{}})";
    bool hang = false;  // read the request, then never answer
  };
  struct Request {
    std::string method;
    std::string path;
    std::string headers;  // the header lines as sent, lower-cased
    std::string body;
  };

  // Port 0 lets the kernel choose a free port, which getsockname reports. The socket is already
  // listening when the thread starts, so a client may connect as soon as the constructor returns.
  explicit CallableTestServer(Reply reply) : reply_(std::move(reply)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 8) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("test server: cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }

  // The order matters: the flag ends the loops, join waits for the thread to leave them, and only
  // then is the listener closed, so the thread never polls a closed descriptor.
  ~CallableTestServer() {
    stopping_ = true;
    thread_.join();
    close(listener_);
  }

  // A base URL shaped like the emulator's.
  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/demo-x/us-central1"; }

  // Returns a copy made under the lock, so the caller can read it while the server goes on
  // recording.
  std::vector<Request> requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
  }

  // Waits until count requests have arrived; false after timeout.
  bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
  }

 private:
  // Waits up to 50 ms for fd to become readable.
  static bool Readable(int fd) {
    pollfd poller{.fd = fd, .events = POLLIN, .revents = 0};
    // A hang-up or socket error also makes poll return a positive count, so true can mean that the
    // next recv returns zero or fails.
    return poll(&poller, 1, 50) > 0;
  }

  void Serve() {
    while (!stopping_) {
      if (!Readable(listener_)) continue;
      const int connection = accept(listener_, nullptr, nullptr);
      if (connection < 0) continue;
      Handle(connection);
      close(connection);
    }
  }

  void Handle(int connection) {
    std::string received;
    std::size_t headerEnd = std::string::npos;
    std::size_t bodyLength = 0;
    while (!stopping_) {
      // The request is complete once the headers, the 4 bytes of the blank-line separator and the
      // announced body are in. With headerEnd at 100 and a body of 20 bytes, that takes 124 bytes.
      if (headerEnd != std::string::npos && received.size() >= headerEnd + 4 + bodyLength) break;
      if (!Readable(connection)) continue;
      char buffer[4096];
      const ssize_t read = recv(connection, buffer, sizeof buffer, 0);
      // The client closed the connection or it failed before the request was complete; nothing is
      // recorded.
      if (read <= 0) return;
      received.append(buffer, static_cast<std::size_t>(read));
      // Searches all the bytes so far, not just the latest chunk, because the separator may be
      // split across two reads. Once it is found, the length is not parsed again.
      if (headerEnd == std::string::npos && (headerEnd = received.find("\r\n\r\n")) != std::string::npos) {
        bodyLength = ContentLength(Lower(received.substr(0, headerEnd)));
      }
    }
    if (stopping_) return;
    // Recorded before any reply is sent, so a client that has its answer can rely on the request
    // being in requests().
    Record(received, headerEnd, bodyLength);
    if (reply_.hang) {
      while (!stopping_) Readable(connection);
      return;
    }
    const std::string response = "HTTP/1.1 " + std::to_string(reply_.status) + " Canned\r\nContent-Type: " +
                                 (reply_.body.starts_with('{') ? "application/json" : "text/plain") +
                                 "\r\nContent-Length: " + std::to_string(reply_.body.size()) +
                                 "\r\nConnection: close\r\n\r\n" + reply_.body;
    // MSG_NOSIGNAL makes a send to a client that has already gone return an error instead of
    // raising SIGPIPE, which would end the test process.
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
  }

  void Record(const std::string& received, std::size_t headerEnd, std::size_t bodyLength) {
    // For "POST /demo-x/us-central1/login HTTP/1.1" methodEnd is 4, so the path starts at index 5
    // and runs to the second space.
    const std::string head = received.substr(0, headerEnd);
    const std::size_t methodEnd = head.find(' ');
    const std::size_t pathEnd = head.find(' ', methodEnd + 1);
    const std::size_t firstLineEnd = head.find("\r\n");
    Request request{.method = head.substr(0, methodEnd),
                    .path = head.substr(methodEnd + 1, pathEnd - methodEnd - 1),
                    .headers = Lower(head.substr(firstLineEnd == std::string::npos ? head.size() : firstLineEnd)),
                    .body = received.substr(headerEnd + 4, bodyLength)};
    {
      // The lock is released before notifying, so a woken waiter can take the mutex at once.
      const std::lock_guard lock(mutex_);
      requests_.push_back(std::move(request));
    }
    arrived_.notify_all();
  }

  static std::string Lower(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  }

  static std::size_t ContentLength(const std::string& lowerHead) {
    const std::size_t at = lowerHead.find("content-length:");
    // 15 is the length of "content-length:". std::stoul skips the space after it and stops at the
    // line end. Without the header the body counts as empty.
    return at == std::string::npos ? 0 : std::stoul(lowerHead.substr(at + 15));
  }

  // Never changes after construction, so the server thread reads it without the mutex.
  const Reply reply_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  mutable std::condition_variable arrived_;
  std::vector<Request> requests_;  // guarded by mutex_
  std::thread thread_;
};

}  // namespace engine::test
