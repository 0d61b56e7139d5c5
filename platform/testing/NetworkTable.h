// NetworkTable answers the network for a test: HTTP requests (the engine's
// HttpClient) and remote web pages from a table of addresses, and the host's
// isOnline from a flag. Addresses not in the table fail. Installed while the
// object lives; the table is empty and the device offline at the start.
//
//   NetworkTable network;
//   network.setOnline(true);
//   network.answer("https://example.org/help", 200, "<html>...</html>");
#pragma once

#include <map>
#include <string>
#include <vector>

namespace stage::harness {

class NetworkTable {
 public:
  NetworkTable();
  ~NetworkTable();
  NetworkTable(const NetworkTable&) = delete;
  NetworkTable& operator=(const NetworkTable&) = delete;

  // Registers the host's isOnline answer.
  void setOnline(bool online);
  bool isOnline() const { return online_; }
  // A response for an address: codes 200 to 299 succeed.
  void answer(const std::string& url, long code, const std::string& body = "");
  // Every address asked so far, in order (HTTP requests and page loads).
  const std::vector<std::string>& requested() const { return requested_; }

 private:
  struct Entry {
    long code = 0;
    std::string body;
  };
  bool online_ = false;
  std::map<std::string, Entry> table_;
  std::vector<std::string> requested_;
};

}  // namespace stage::harness
