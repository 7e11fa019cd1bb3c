/*
 * Gathers the game's sounds in one shared asset, so that code picks a sound by member instead of
 * by content key. The inherited Instance() loads it on first use and can return null, so callers
 * test the pointer before they read a member. Since the slot may later hold another object, fetch
 * the asset again rather than keep the pointer.
 */
#pragma once

#include "game/bingo/AudioData.h"
#include "game/bingo/BaseData.h"

#include <vector>

namespace engine {
// A forward declaration is enough here, because RegisterType only takes the registry by reference.
class TypeRegistry;
}

// The game's named sounds (remote content "AudioClipConfig.config"), each a clip with its volume scale;
// CallNumberClip holds the number-call sounds.
class AudioClipConfig : public BaseData<AudioClipConfig>
{
public:
    AudioClipConfig() = default;

    static void RegisterType(engine::TypeRegistry& registry);

    // A sound that the asset leaves unset keeps the AudioData defaults, a volume scale of 1 and no
    // clip, so Sound() can be null.
    AudioData BGMAudio;
    AudioData startBtnGrid;
    AudioData CardPageSelected;
    AudioData BuyGateCard;
    AudioData CurrencyOpenAudio;
    AudioData TxOpenAudio;
    AudioData CurrencyCloseAudio;
    // The length comes from the asset and is zero by default, so check an index against size()
    // first.
    std::vector<AudioData> CallNumberClip;
    AudioData ReadyGo;
    AudioData GameOver;
    AudioData ExtraAudio;
    AudioData SpeedBtn;
    AudioData markGrid;
    AudioData EmptyGridClick;
    AudioData markBingoGrid;
    AudioData PropConfirmAudio;
    AudioData PropSendAudio;
    AudioData GoldCollectAudio;
    AudioData GoldCollectAudioTarget;
    AudioData BankCollectAudio;
    AudioData BankCollectAudioTarget;
    AudioData GoldCardCollectAudio;
    AudioData ClickGoldCardAudio;
    AudioData OpenGoldCardWindowAudio;
    AudioData FlipCardAudio;
    AudioData StampAudio;
    AudioData FlyAudio;
    AudioData ADDCardAudio;
    AudioData AppearanceAudio;
    AudioData SlotsTurnAudio;
    AudioData SlotsStopAudio;
    AudioData SlotsConfirmAudio;
    AudioData SlotsPopupAudio;
    AudioData SlotsGetGoldAudio;
    AudioData SlotsGetGreenAudio;
    AudioData SlotsGetCardAudio;
    AudioData SlotsBtnDoubleAudio;
    AudioData StartRewardRunner;
    AudioData RunRewardRunner;
    AudioData EndRunRewardRunner;
    AudioData SlotsNoAudio;
    AudioData TreasureAppearAudio;
    AudioData TreasureOpenAudio;
    AudioData TreasureRevealAudio;
    AudioData GGKOpen;
    AudioData GGKClose;
    AudioData GGKReward;
    AudioData GGKSendReward;
    AudioData SwspBubble;
    AudioData SwspPop;
    AudioData SwspRewardPop;
    AudioData SwspGet;
};
