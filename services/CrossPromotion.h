#pragma once

#include <pugixml.hpp>

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "kit/RunState.h"
#include "platform/WebFetch.h"

namespace services {

// Promotes other apps: fetches an XML feed once per run and, when the feed lets this app show promotions,
// keeps a panel ready with a random picture of a random promoted app. One per run, persistent.
class CrossPromotion : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<CrossPromotion> _instance;
    };
    inline static engine::Ref<CrossPromotion>& _instance = kit::RunState::of<RunValues>()._instance;

    // The feed's address, from assets/services.json; empty: no promotion.
    std::string url;

    // One promoted app that passed the checks: its package id and its pictures' addresses.
    struct PromotedApp {
        std::string id;
        std::vector<std::string> images;
    };

    void StartPromotion();
    // True when a promotion is ready; its panel then opens in 2 s.
    bool ShowPanel();
    // A promotion is ready to be shown.
    bool ready() const { return ISCROSSPROMO && ISIMAGELOADED; }
    void OpenLink();
    void ClosePanel();

    void Awake() override;
    void Update() override;

    // "com.example.app": letters, digits and underscores in two or more dot-separated parts.
    static bool isPackageName(const std::string& id);

    // What a feed fetched from `feedUrl` says to the app `self`: whether it may promote, and the promoted
    // apps of the last group that lets it. nullopt for a malformed feed. Touches nothing but the log.
    struct Feed {
        bool promote = false;
        std::vector<PromotedApp> apps;
    };
    static std::optional<Feed> parseFeed(const std::string& text, const std::string& self,
                                         const std::string& feedUrl);

    static void register_type();

  private:
    engine::Sequence feedSequence();
    engine::Sequence ShowPromotionalAds();
    engine::Sequence pictureDownload(std::string address);
    // The feed's answer; false for a malformed feed (nothing of it is used then).
    bool readFeed(const std::string& text);
    // The promoted apps of a "Links" element that pass the checks.
    static std::vector<PromotedApp> readLinks(const pugi::xml_node& list, const std::string& self,
                                              const std::string& feedUrl);
    void LoadRandomPromo();
    // Pictures come over https; a feed on this machine (a local test or development server) may serve its
    // own pictures over plain http.
    static bool allowedPicture(const std::string& address, const std::string& feedUrl, bool& httpsOnly);
    void dropPicture(const std::string& address);

    inline static const std::string _Bundles = "Bundles";
    inline static const std::string _ID = "id";
    inline static const std::string _Image = "Image";
    inline static const std::string _Value = "value";
    inline static const std::string _Links = "Links";
    inline static const std::string _Data = "Data";

    engine::Ref<engine::Image> imgSprite;
    engine::Ref<engine::GameObject> PromotionObj;
    bool ISFIRSTTIME = true;
    bool ISCROSSPROMO = false;
    bool ISIMAGELOADED = false;
    std::string promoLink;
    std::vector<PromotedApp> links;
    std::unique_ptr<platform::WebFetch> web_;
    bool downloading_ = false;
    std::future<platform::DecodeResult> decoding_;
};

}  // namespace services
