/*
 * Sends POST requests through one libcurl multi handle without a thread of its own. Send builds a
 * Transfer and adds it to the shared Transfers, but its bytes move when some request is polled.
 * One Poll advances all the transfers and files each finished one's result where its own Poll will
 * find it. Add, Advance and Remove take no lock, so requests of one network belong on one thread.
 * The constructor settles the address rules before a request can be made.
 */
#include "platform/https_network.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <stdexcept>

namespace vantor {
namespace {

constexpr std::size_t kMaxReplyBytes = 1 << 20;
constexpr std::chrono::seconds kRouteCheckInterval(1);

// Pairs a C pointer with the function that frees it; a null pointer is left alone.
template <class T, auto Release>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

std::string UrlPart(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
  // The string is built from curl's buffer before the temporary handle frees it. A part that
  // cannot be had comes back empty.
  return Handle<char, curl_free>(text).get();
}

bool AnyInterfaceIsUp() {
  ifaddrs* first = nullptr;
  // When the system will not say, a request will.
  if (getifaddrs(&first) != 0) return true;
  const Handle<ifaddrs, freeifaddrs> owner(first);
  for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
    // An interface can be listed with no address, so the pointer is checked before its family is
    // read.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    // Tests two flags at once: running must be set and loopback clear, since the machine's own
    // loopback says nothing of a way out.
    const bool running = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    if (running && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

}  // namespace

/// The connections that requests share. Each request keeps it alive, so either may go first.
class HttpsNetwork::Transfers {
 public:
  Transfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  Transfers(const Transfers&) = delete;
  Transfers& operator=(const Transfers&) = delete;
  ~Transfers() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  // Curl keeps the address of `result`, so it must stay in place until Remove; a Transfer cannot
  // be copied for that reason. A transfer that cannot be added gets its result here, or its Poll
  // would wait for one that never comes.
  void Add(CURL* easy, std::optional<CURLcode>& result) {
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &result);
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) result = CURLE_FAILED_INIT;
  }

  void Remove(CURL* easy) { curl_multi_remove_handle(multi, easy); }

  /// Does whatever the sockets allow, and hands each finished transfer its result.
  void Advance(std::chrono::milliseconds wait) {
    // Returns early when a socket is ready. With a wait of zero it is skipped, and the call does
    // not block for the network.
    if (wait.count() > 0)
      curl_multi_poll(multi, nullptr, 0, static_cast<int>(wait.count()), nullptr);
    int count = 0;
    curl_multi_perform(multi, &count);
    // The messages cover all transfers on the handle, not just the one being polled, so each
    // result goes through its own private pointer.
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
      void* result = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &result);
      *static_cast<std::optional<CURLcode>*>(result) = message->data.result;
    }
  }

 private:
  CURLM* multi;
};

class HttpsNetwork::Transfer final : public Request {
 public:
  Transfer(const HttpsNetwork& network, std::string_view path, std::string posted)
      : transfers(network.transfers),
        pollWait(network.options.pollWait),
        body(std::move(posted)),
        easy(curl_easy_init()) {
    const HttpsOptions& options = network.options;
    // Curl copies the URL, so this temporary may go at once.
    curl_easy_setopt(easy, CURLOPT_URL, (options.url + std::string(path)).c_str());
    // Curl does not copy the body, so it is a member that lives as long as the transfer. Its
    // length is found by its ending zero, so it must be text without zero bytes. Setting it makes
    // the request a POST, even when it is empty.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
    // Keeps curl from using signals for its timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
    // A proxy would carry a plain request off this machine.
    if (network.loopback) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    if (!options.caFile.empty()) {
      curl_easy_setopt(easy, CURLOPT_CAINFO, options.caFile.c_str());
      // Clears the default directory of authorities, so that those in the file replace the
      // system's rather than join them.
      curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    // Comes last, when the options are set and the members that curl writes to exist.
    transfers->Add(easy, result);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() override {
    // The handle must leave the multi handle before it is cleaned up, and both happen while
    // `result` and `received` still exist. The shared pointer keeps the multi handle alive here
    // even if the network is gone.
    transfers->Remove(easy);
    curl_easy_cleanup(easy);
  }

  std::optional<Reply> Poll() override {
    if (!result) transfers->Advance(pollWait);
    if (!result) return std::nullopt;
    // This is a failure to get an answer at all, such as a timeout or a refused connection. An
    // HTTP error status is a finished transfer and goes on to FromStatus.
    if (*result != CURLE_OK) return Reply{false, curl_easy_strerror(*result)};
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return Reply::FromStatus(static_cast<int>(status), received);
  }

 private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& text = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes curl end the transfer with a write error. With
    // 1,048,000 bytes held, a piece of 600 would pass the limit of 1,048,576 and is refused.
    if (text.size() + count > kMaxReplyBytes) return 0;
    text.append(bytes, count);
    return count;
  }

  std::shared_ptr<Transfers> transfers;
  std::chrono::milliseconds pollWait;
  std::string body;
  std::string received;
  std::optional<CURLcode> result;
  CURL* easy;
};

HttpsNetwork::HttpsNetwork(HttpsOptions given)
    : options(std::move(given)), transfers(std::make_shared<Transfers>()) {
  while (options.url.ends_with('/')) options.url.pop_back();
  const Handle<CURLU, curl_url_cleanup> url(curl_url());
  if (curl_url_set(url.get(), CURLUPART_URL, options.url.c_str(), 0) != CURLUE_OK) {
    throw std::runtime_error("the server address is not a URL, such as https://example.com");
  }
  // Must be known before the scheme is judged, since plain http passes for a loopback host alone.
  loopback = IsLoopbackHost(UrlPart(url.get(), CURLUPART_HOST));
  const std::string scheme = UrlPart(url.get(), CURLUPART_SCHEME);
  if (scheme != "https" && !(scheme == "http" && loopback)) {
    throw std::runtime_error("the server address must be https (or http on this machine)");
  }
  if (!options.caFile.empty() && !std::filesystem::is_regular_file(options.caFile)) {
    throw std::runtime_error("cannot read the CA file " + options.caFile.string());
  }
}

bool HttpsNetwork::HasRoute() {
  if (loopback) return true;
  const auto now = std::chrono::steady_clock::now();
  // The interfaces are listed at most once a second, and calls in between get the last answer. The
  // first call does check, as the time starts at the clock's zero.
  if (now >= nextRouteCheck) {
    hadRoute = AnyInterfaceIsUp();
    nextRouteCheck = now + kRouteCheckInterval;
  }
  return hadRoute;
}

std::unique_ptr<Request> HttpsNetwork::Send(std::string_view path, std::string body) {
  return std::make_unique<Transfer>(*this, path, std::move(body));
}

}  // namespace vantor
