/*
 * Gives the event bus its shared vocabulary as compile-time strings, so that senders and receivers
 * can agree on one spelling instead of each writing its own literal. The class holds no state and
 * no logic: a sender passes one of these names together with its arguments, and a receiver listens
 * under the same name with the same argument types. GamePrefs.cpp keeps its own constants for the
 * events it sends, so a name shared with it has to be changed in both places.
 */
#pragma once
// The names of the game's events on the event bus. Each name travels with one argument signature, used by all
// its senders and receivers alike (shown after each name).

class EventTypes
{
public:
    // GamePrefs::SetUserType stores the type without sending this event, so storing and announcing
    // are separate steps.
    static constexpr const char* UpdateUserType = "UpdateUserType";               // int user type
    static constexpr const char* OnFirstRunGame = "OnFirstRunGame";               // -
    // The spelling is part of the name: code that writes the text out itself must match it letter
    // for letter.
    static constexpr const char* IsDeleyCallNumber = "IsDeleyCallNumber";         // bool: calling is held
    static constexpr const char* CallNumberStart = "CallNumberStart";             // int
    static constexpr const char* CallNumber = "CallNumber";                       // -
    static constexpr const char* IsNotClick = "IsNotClick";                       // bool: cell taps are blocked
    static constexpr const char* IsNotSwichCard = "IsNotSwichCard";               // bool: card switching is blocked
    static constexpr const char* ClickCallNumber = "ClickCallNumber";             // int
    static constexpr const char* ClickCallToBingo = "ClickCallToBingo";           // -
    static constexpr const char* AddMarkProgress = "AddMarkProgress";             // int
    static constexpr const char* IsMaxMarkProgress = "IsMaxMarkProgress";         // -
    // The single MarkType argument has its own script table, bound in GameEventTables::Bind.
    static constexpr const char* SetNextMarkRewardType = "SetNextMarkRewardType"; // MarkType
    static constexpr const char* SetGridMarkReward = "SetGridMarkReward";         // int, int, MarkType
    // The argument order is that of the BoxRewardType and Vector3 table in GameEventTables::Bind;
    // swapping the two would make a different signature.
    static constexpr const char* TreasureBoxClick = "TreasureBoxClick";           // BoxRewardType, screen position
    static constexpr const char* AddSurplusNumber = "AddSurplusNumber";           // -
    static constexpr const char* RemoveSurplusNumber = "RemoveSurplusNumber";     // -
    // GamePrefs::AddGoldAmount has no send of this event in it, just as AddGreenAmount has none of
    // GreenAmountChange.
    static constexpr const char* GoldAmountChange = "GoldAmountChange";           // -
    static constexpr const char* GreenAmountChange = "GreenAmountChange";         // -
    // Carries the count held after the change, not the difference: adding 2 cards to 3 sends 5.
    static constexpr const char* GateCardAmountChange = "GateCardAmountChange";   // int new count
    static constexpr const char* ShowSlotWindow = "ShowSlotWindow";               // -
    static constexpr const char* ShowSlotRewardWindow = "ShowSlotRewardWindow";   // -
    static constexpr const char* ShowSlotRewardClick = "ShowSlotRewardClick";     // bool
    static constexpr const char* SlotRewardClose = "SlotRewardClose";             // -
    static constexpr const char* BingoDaOver = "BingoDaOver";                     // int
    static constexpr const char* BingoDaOverCouns = "BingoDaOverCouns";           // -
    static constexpr const char* OnSettlementGameOver = "OnSettlementGameOver";   // -
    static constexpr const char* OnGameOver = "OnGameOver";                       // -
    static constexpr const char* PropOnceGuide = "PropOnceGuide";                 // -
    static constexpr const char* OverGuidesession = "OverGuidesession";           // -
    static constexpr const char* OpenAddCardWindow = "OpenAddCardWindow";         // -
    static constexpr const char* ChangeBingoCountdown = "ChangeBingoCountdown";   // float
    static constexpr const char* ShowGameOverWindow = "ShowGameOverWindow";       // -
    static constexpr const char* HideGameOverWindow = "HideGameOverWindow";       // -
    static constexpr const char* SetMainWindow = "SetMainWindow";                 // bool
    static constexpr const char* ShowGoldCardPanle = "ShowGoldCardPanle";         // -
    static constexpr const char* CloseGoldCardPanle = "CloseGoldCardPanle";       // -
    static constexpr const char* PropHintGuide = "PropHintGuide";                 // -
    static constexpr const char* OnStartBingoData = "OnStartBingoData";           // -
    static constexpr const char* OnPlayReadGoEnd = "OnPlayReadGoEnd";             // -
    static constexpr const char* OnCallNumberOver = "OnCallNumberOver";           // -
    static constexpr const char* OnPlayGameOver = "OnPlayGameOver";               // -
};
