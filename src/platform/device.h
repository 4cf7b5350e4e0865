#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vantor {

/// A user of the platform's game services.
struct Account {
  std::string id;
  std::string name;
};

/// What a phone offers a game besides a screen and a speaker.
class Device {
 public:
  virtual ~Device() = default;

  /// Names this installation. It is a guest's only credential: never log it.
  virtual std::string Identifier() const = 0;
  virtual std::string ProductName() const = 0;

  /// Signs in to the platform's game services, and answers on the main loop whether that worked.
  virtual void SignIn(std::function<void(bool)> answer) = 0;
  virtual std::optional<Account> SignedInUser() const = 0;

  virtual bool HasAdvertising() const = 0;
  /// Shows a full-screen video, and returns at once.
  virtual void ShowVideoAd() = 0;

  /// The light tick of a selection.
  virtual void HapticTick() = 0;

  /// Tests what the app services depend on, and names what is missing, if anything.
  virtual std::optional<std::string> CheckAppServices() = 0;

  virtual void OpenLink(std::string_view url) = 0;
  virtual void CopyToClipboard(const std::string& text) = 0;
};

/// A desktop has none of a phone's services: sign-in succeeds with the device's own identifier,
/// and the others are counted and show nothing.
class DesktopDevice : public Device {
 public:
  /// Which services work. Tests switch them off.
  struct Services {
    bool signIn = true;
    bool advertising = true;
    bool haptics = true;
    bool appServices = true;
    bool links = true;
  };

  /// What the game has asked for so far.
  struct Usage {
    int videoAds = 0;
    int hapticTicks = 0;
    std::string lastLink;
    std::string lastCopied;
  };

  explicit DesktopDevice(std::string identifier) : identifier(std::move(identifier)) {}

  std::string Identifier() const override { return identifier; }
  std::string ProductName() const override { return "Vantor"; }
  void SignIn(std::function<void(bool)> answer) override;
  std::optional<Account> SignedInUser() const override { return user; }
  bool HasAdvertising() const override { return services.advertising; }
  void ShowVideoAd() override;
  void HapticTick() override;
  std::optional<std::string> CheckAppServices() override;
  void OpenLink(std::string_view url) override;
  /// Reaches the desktop's clipboard when there is a window.
  void CopyToClipboard(const std::string& text) override;

  const Usage& Used() const { return usage; }

  Services services;

 private:
  std::string identifier;
  std::optional<Account> user;
  Usage usage;
};

}  // namespace vantor
