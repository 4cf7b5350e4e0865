/*
 * Turns each of the player's requests into a form post, with field names and paths taken from the
 * protocol header. The caller owns the returned request and polls it for the reply.
 */
#include "data/online/server_requests.h"

#include "server/protocol.h"

namespace vantor {
namespace {

using namespace protocol;

Form PlayerFields(const std::string& uid, const std::string& version) {
  return {{kUid, uid}, {kPlatform, kPlatformKey}, {kPackage, kPackageKey}, {kVersion, version}};
}

}  // namespace

std::unique_ptr<Request> ServerRequests::Submit() const {
  return network.Post(kSubmitPath,
                      {{kPlatform, kPlatformKey}, {kUid, uid}, {kPackage, kPackageKey}});
}

std::unique_ptr<Request> ServerRequests::GetData() const {
  return network.Post(kGetDataPath, PlayerFields(uid, version));
}

std::unique_ptr<Request> ServerRequests::SaveData(const std::string& compactSave) const {
  Form form = PlayerFields(uid, version);
  // The save goes along with the same four fields that GetData sends.
  form.push_back({kData, compactSave});
  return network.Post(kSaveDataPath, form);
}

}  // namespace vantor
