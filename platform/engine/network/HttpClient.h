// HttpClient sends requests and calls their completion on the engine's
// thread, in a later frame. Nothing here reaches the network by itself: the
// answers come from the installed responder (the test harness answers from a
// table; without a responder every request fails as offline, the desktop
// default until the user turns the network on).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/base/Ref.h"

namespace stage::network {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
 public:
  enum class Type { GET, POST, PUT, DELETE, UNKNOWN };
  using Callback = std::function<void(HttpClient*, HttpResponse*)>;

  HttpRequest() = default;
  static HttpRequest* create() { return finishCreate(new HttpRequest(), true); }

  void setUrl(const std::string& url) { url_ = url; }
  const std::string& getUrl() const { return url_; }
  void setRequestType(Type type) { type_ = type; }
  Type getRequestType() const { return type_; }
  void setRequestData(const char* data, size_t length) { data_.assign(data, data + length); }
  const std::vector<char>& getRequestData() const { return data_; }
  void setTag(const std::string& tag) { tag_ = tag; }
  const std::string& getTag() const { return tag_; }
  void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
  const std::vector<std::string>& getHeaders() const { return headers_; }
  void setResponseCallback(const Callback& callback) { callback_ = callback; }
  const Callback& getCallback() const { return callback_; }

 private:
  std::string url_;
  Type type_ = Type::GET;
  std::vector<char> data_;
  std::string tag_;
  std::vector<std::string> headers_;
  Callback callback_;
};

class HttpResponse : public Ref {
 public:
  explicit HttpResponse(HttpRequest* request);
  ~HttpResponse() override;

  HttpRequest* getHttpRequest() const { return request_; }
  bool isSucceed() const { return succeed_; }
  long getResponseCode() const { return code_; }
  std::vector<char>* getResponseData() { return &data_; }
  const char* getErrorBuffer() const { return error_.c_str(); }

  void setSucceed(bool value) { succeed_ = value; }
  void setResponseCode(long code) { code_ = code; }
  void setResponseData(const std::string& body) { data_.assign(body.begin(), body.end()); }
  void setErrorBuffer(const std::string& error) { error_ = error; }

 private:
  HttpRequest* request_;
  bool succeed_ = false;
  long code_ = -1;
  std::vector<char> data_;
  std::string error_;
};

// What a responder answers for one request.
struct HttpAnswer {
  bool succeed = false;
  long code = -1;
  std::string body;
  std::string error = "offline";
};

class HttpClient {
 public:
  using Responder = std::function<HttpAnswer(const HttpRequest&)>;

  static HttpClient* getInstance();
  static void destroyInstance() {}

  // The request is kept until its completion ran (in a later frame).
  void send(HttpRequest* request);
  void sendImmediate(HttpRequest* request) { send(request); }
  void setTimeoutForConnect(int seconds) { connectTimeout_ = seconds; }
  void setTimeoutForRead(int seconds) { readTimeout_ = seconds; }

  // Null: every request fails as offline.
  static void setResponder(Responder responder);

 private:
  HttpClient() = default;
  int connectTimeout_ = 30;
  int readTimeout_ = 60;
};

}  // namespace stage::network
