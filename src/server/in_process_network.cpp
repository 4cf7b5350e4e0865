/*
 * Answers the game's requests by calling the save service directly. A post to the save path is
 * queued on the serial thread, and its request is polled until the answer is there. A request for
 * another path waits for that queue to empty, runs on the caller's thread and comes back already
 * finished.
 */
#include "server/in_process_network.h"

#include <mutex>
#include <optional>

#include "server/protocol.h"

namespace vantor {
namespace {

/// A save's answer, handed over by the thread that writes it.
class SavingRequest final : public Request {
 public:
  // Owned by both the queued job and the request, so the job still has somewhere to write if the
  // request is dropped first.
  struct Answer {
    std::mutex mutex;
    std::optional<Reply> reply;
  };

  explicit SavingRequest(std::shared_ptr<Answer> answer) : answer(std::move(answer)) {}

  std::optional<Reply> Poll() override {
    const std::lock_guard lock(answer->mutex);
    return answer->reply;
  }

 private:
  std::shared_ptr<Answer> answer;
};

Reply ReplyOf(Response response) {
  return Reply::FromStatus(response.status, std::move(response.body));
}

}  // namespace

std::unique_ptr<Request> InProcessNetwork::Send(std::string_view path, std::string body) {
  if (path != protocol::kSaveDataPath) {
    // A read must find the saves posted before it.
    saving.Drain();
    return Request::Finished(ReplyOf(service.Handle(path, body)));
  }
  auto answer = std::make_shared<SavingRequest::Answer>();
  saving.Post([this, answer, body = std::move(body)] {
    // The constant replaces `path`, a view whose text may be gone by the time this runs.
    Reply reply = ReplyOf(service.Handle(protocol::kSaveDataPath, body));
    const std::lock_guard lock(answer->mutex);
    answer->reply = std::move(reply);
  });
  return std::make_unique<SavingRequest>(std::move(answer));
}

}  // namespace vantor
