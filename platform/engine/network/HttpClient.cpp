/*
 * Runs the installed responder at once, inside send, and queues the answer on the Director's
 * scheduler, whose later call builds the response and runs the request's callback.
 */
#include "platform/engine/network/HttpClient.h"

#include "platform/engine/base/Director.h"
#include "platform/engine/renderer/RefPtr.h"

namespace stage::network {

namespace {
HttpClient::Responder& responder() {
  static HttpClient::Responder current;
  return current;
}
}  // namespace

HttpResponse::HttpResponse(HttpRequest* request) : request_(request) {
  if (request_) request_->retain();
}

HttpResponse::~HttpResponse() {
  if (request_) request_->release();
}

HttpClient* HttpClient::getInstance() {
  static HttpClient client;
  return &client;
}

void HttpClient::setResponder(Responder value) { responder() = std::move(value); }

void HttpClient::send(HttpRequest* request) {
  if (!request) return;
  HttpAnswer answer;
  if (responder()) answer = responder()(*request);
  // The queued function owns this reference, so the caller may release its own as soon as send
  // returns.
  RefPtr<HttpRequest> held(request);
  Director::getInstance()->getScheduler()->performFunctionInMainThread([held, answer, this] {
    auto* response = new HttpResponse(held.get());
    response->setSucceed(answer.succeed);
    response->setResponseCode(answer.code);
    response->setResponseData(answer.body);
    if (!answer.succeed) response->setErrorBuffer(answer.error);
    HttpRequest::Callback callback = held->getCallback();
    if (callback) callback(this, response);
    // Drops the creation reference; a callback that needs the response for longer must retain it.
    response->release();
  });
}

}  // namespace stage::network
