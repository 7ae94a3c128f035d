// The records of the banker tables (baccarat, banker niuniu): many players bet on areas against a
// banker, in four phases the server drives. A game describes itself through `Game`:
//   Game::kGameId       its PLATFORM_GAMELIST value (selects its row of session rules)
//   Game::kName         its name in log lines
//   Game::kAreaCount    the betting areas
//   Game::kCanBetCount  the can-bet values the server sends (one per area, or one for the table)
//   Game::kBetLimit     the player's own bet limit (the can-chip number) is kept: a reset sets it
//                       to half the gold, and bets leave the gold as it is
//
// Both records are plain values: a copy carries every field and list. The base scene reads them
// in place (the chips' tick runs twenty times a second); nothing changes them while it reads. A game's room record derives from BankerRoomInfo and adds what only it has.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

// The phase of a round; the values are the ids of the messages that start the phases.
enum BankerTimeType : int {
    GameBegin = 12,   // a new round, free time
    BeginBet = 15,    // betting open
    BetWillEnd = 17,  // betting about to close; bets still accepted
    GameResult = 20,  // cards and result
};

constexpr int kBankerChipKinds = 6;  // the room's six chip values, in button order
constexpr int kChipNone = 6;         // no chip selected
// A chip count or increment from the server lies in 0 to this; a sum stops here.
constexpr int kMaxAreaChipCount = 100000;
// The server's word for the system holding the bank.
constexpr const char* kSystemBanker = "-9";

template <class Game>
class BankerPlayerInfo {
public:
    static constexpr int kAreas = Game::kAreaCount;

    BankerPlayerInfo() { resetData(); }

    std::string getSerialNo() const { return serialNo_; }
    void setSerialNo(std::string v) { serialNo_ = std::move(v); }
    std::string getNickName() const { return nickName_; }
    void setNickName(std::string v) { nickName_ = std::move(v); }
    double getGold() const { return gold_; }
    void setGold(double v) { gold_ = v; }
    double getOutChip() const { return outChip_; }
    void setOutChip(double v) { outChip_ = v; }
    double getResult() const { return result_; }
    void setResult(double v) { result_ = v; }
    double getResultTotal() const { return resultTotal_; }
    void setResultTotal(double v) { resultTotal_ = v; }
    double getCanChipNum() const { return canChipNum_; }
    void setCanChipNum(double v) { canChipNum_ = v; }
    int getApplyBankStatus() const { return applyBankStatus_; }
    void setApplyBankStatus(int v) { applyBankStatus_ = v; }

    // The player's own bet on an area; 0 (with nothing written) outside the areas.
    float getChipinValue(int area) const { return isArea(area) ? chipin_[size_t(area)] : 0.0f; }
    void setChipinValue(int area, float value) {
        if (isArea(area)) chipin_[size_t(area)] = value;
    }
    // The bets 0; with a bet limit also the out chip 0 and the can-chip number half the gold.
    void resetData() {
        chipin_.fill(0);
        if (Game::kBetLimit) {
            outChip_ = 0;
            canChipNum_ = gold_ / 2;
        }
    }

    static bool isArea(int area) { return area >= 0 && area < kAreas; }

private:
    std::string serialNo_;
    std::string nickName_;
    double gold_ = 0;
    double outChip_ = 0;
    double result_ = 0;
    double resultTotal_ = 0;
    double canChipNum_ = 0;
    int applyBankStatus_ = 0;
    std::array<float, kAreas> chipin_{};
};

template <class Game>
class BankerRoomInfo {
public:
    static constexpr int kAreas = Game::kAreaCount;
    static constexpr int kCanBet = Game::kCanBetCount;

    BankerRoomInfo() { resetData(); }

    bool getIsConnectBack() const { return isConnectBack_; }
    void setIsConnectBack(bool v) { isConnectBack_ = v; }
    int getSceneNow() const { return sceneNow_; }
    void setSceneNow(int v) { sceneNow_ = v; }
    std::string getRoomName() const { return roomName_; }
    void setRoomName(std::string v) { roomName_ = std::move(v); }
    float getCommision() const { return commision_; }
    void setCommision(float v) { commision_ = v; }
    float getBetBottomPrice() const { return betBottomPrice_; }
    void setBetBottomPrice(float v) { betBottomPrice_ = v; }
    double getEnterRoomBottomGold() const { return enterRoomBottomGold_; }
    void setEnterRoomBottomGold(double v) { enterRoomBottomGold_ = v; }
    int getKongxianTime() const { return kongxianTime_; }
    void setKongxianTime(int v) { kongxianTime_ = v; }
    int getXiazhuTime() const { return xiazhuTime_; }
    void setXiazhuTime(int v) { xiazhuTime_ = v; }
    int getKaipaiTime() const { return kaipaiTime_; }
    void setKaipaiTime(int v) { kaipaiTime_ = v; }
    double getJoinBankNeed() const { return joinBankNeed_; }
    void setJoinBankNeed(double v) { joinBankNeed_ = v; }
    double getMaxCanBetTotal() const { return maxCanBetTotal_; }
    void setMaxCanBetTotal(double v) { maxCanBetTotal_ = v; }
    double getMaxCanBetArea() const { return maxCanBetArea_; }
    void setMaxCanBetArea(double v) { maxCanBetArea_ = v; }
    int getMaxBankerTimes() const { return maxBankerTimes_; }
    void setMaxBankerTimes(int v) { maxBankerTimes_ = v; }
    float getApplyBankerTimeLimit() const { return applyBankerTimeLimit_; }
    void setApplyBankerTimeLimit(float v) { applyBankerTimeLimit_ = v; }
    float getApplyPlayerListTimeLimit() const { return applyPlayerListTimeLimit_; }
    void setApplyPlayerListTimeLimit(float v) { applyPlayerListTimeLimit_ = v; }
    std::string getBankerNickName() const { return bankerNickName_; }
    void setBankerNickName(std::string v) { bankerNickName_ = std::move(v); }
    double getBankerCoins() const { return bankerCoins_; }
    void setBankerCoins(double v) { bankerCoins_ = v; }
    int getBankerGameTimes() const { return bankerGameTimes_; }
    void setBankerGameTimes(int v) { bankerGameTimes_ = v; }
    double getBankerResults() const { return bankerResults_; }
    void setBankerResults(double v) { bankerResults_ = v; }
    bool getIsChangeBanker() const { return isChangeBanker_; }
    void setIsChangeBanker(bool v) { isChangeBanker_ = v; }
    double getResultBankWin() const { return resultBankWin_; }
    void setResultBankWin(double v) { resultBankWin_ = v; }
    double getResultBankCom() const { return resultBankCom_; }
    void setResultBankCom(double v) { resultBankCom_ = v; }
    double getResultPlayerWin() const { return resultPlayerWin_; }
    void setResultPlayerWin(double v) { resultPlayerWin_ = v; }
    double getResultPlayerCom() const { return resultPlayerCom_; }
    void setResultPlayerCom(double v) { resultPlayerCom_ = v; }
    int getRemainTimeNow() const { return remainTimeNow_; }
    void setRemainTimeNow(int v) { remainTimeNow_ = v; }
    std::string getPaiJuHao() const { return paiJuHao_; }
    void setPaiJuHao(std::string v) { paiJuHao_ = std::move(v); }
    // The history: baccarat's road of two-character entries, banker niuniu's one character a
    // round; oldest first.
    std::string getLuziStr() const { return luziStr_; }
    void setLuziStr(std::string v) { luziStr_ = std::move(v); }
    // This round's code as received.
    std::string getBenjuLuziStr() const { return benjuLuziStr_; }
    void setBenjuLuziStr(std::string v) { benjuLuziStr_ = std::move(v); }
    // History entries received on entering the room.
    int getLuziMaxLength() const { return luziMaxLength_; }
    void setLuziMaxLength(int v) { luziMaxLength_ = v; }

    // Chips of each kind on each area, all players, as the server reports; 0 outside the table.
    int getAreaChipNum(int area, int kind) const {
        return isArea(area) && isKind(kind) ? areaChipNum_[size_t(area)][size_t(kind)] : 0;
    }
    void setAreaChipNum(int area, int kind, int count) {
        if (isArea(area) && isKind(kind)) areaChipNum_[size_t(area)][size_t(kind)] = count;
    }
    // Total bet on each area, all players.
    double getAreaHasChipIn(int area) const { return isArea(area) ? areaHasChipIn_[size_t(area)] : 0; }
    void setAreaHasChipIn(int area, double v) {
        if (isArea(area)) areaHasChipIn_[size_t(area)] = v;
    }
    // How much can still be bet: per area (baccarat) or for the table (banker niuniu, index 0).
    double getCanChipValue(int index = 0) const { return isCanBet(index) ? canChipValue_[size_t(index)] : 0; }
    void setCanChipValue(int index, double v) {
        if (isCanBet(index)) canChipValue_[size_t(index)] = v;
    }
    float getChipsValue(int kind) const { return isKind(kind) ? chipsValue_[size_t(kind)] : 0.0f; }
    void setChipsValue(int kind, float v) {
        if (isKind(kind)) chipsValue_[size_t(kind)] = v;
    }
    // The first chip kind worth the amount (compared as floats); -1 when none is.
    int chipIndexOf(double amount) const {
        for (int kind = 0; kind < kBankerChipKinds; ++kind) {
            if (chipsValue_[size_t(kind)] == float(amount)) return kind;
        }
        return -1;
    }

    // Online players: name and address at the same index.
    const std::vector<std::string>& getPlayerListNickName() const { return playerNames_; }
    const std::vector<std::string>& getPlayerListAddress() const { return playerAddresses_; }
    void setPlayerList_NickName(std::string v) { playerNames_.push_back(std::move(v)); }
    void setPlayerList_Address(std::string v) { playerAddresses_.push_back(std::move(v)); }
    void EmptyPlayerList() {
        playerNames_.clear();
        playerAddresses_.clear();
    }
    // The banker queue: names, and coins (mode 1) or addresses (other modes).
    const std::vector<std::string>& getBankerListNickName() const { return bankerNames_; }
    const std::vector<double>& getBankerListCoin() const { return bankerCoins_List_; }
    const std::vector<std::string>& getBankerListAddress() const { return bankerAddresses_; }
    void setBankerList_NickName(std::string v) { bankerNames_.push_back(std::move(v)); }
    void setBankerList_Coin(double v) { bankerCoins_List_.push_back(v); }
    void setBankerList_Address(std::string v) { bankerAddresses_.push_back(std::move(v)); }
    void EmptyBankerList() {
        bankerNames_.clear();
        bankerCoins_List_.clear();
        bankerAddresses_.clear();
    }

    // Every area chip count and area total 0; nothing else.
    void resetData() {
        for (auto& area : areaChipNum_) area.fill(0);
        areaHasChipIn_.fill(0);
    }

    static bool isArea(int area) { return area >= 0 && area < kAreas; }
    static bool isKind(int kind) { return kind >= 0 && kind < kBankerChipKinds; }
    static bool isCanBet(int index) { return index >= 0 && index < kCanBet; }

private:
    bool isConnectBack_ = false;
    int sceneNow_ = 0;
    std::string roomName_;
    float commision_ = 0;
    float betBottomPrice_ = 0;
    double enterRoomBottomGold_ = 0;
    int kongxianTime_ = 0;
    int xiazhuTime_ = 0;
    int kaipaiTime_ = 0;
    double joinBankNeed_ = 0;
    double maxCanBetTotal_ = 0;
    double maxCanBetArea_ = 0;
    int maxBankerTimes_ = 0;
    float applyBankerTimeLimit_ = 0;
    float applyPlayerListTimeLimit_ = 0;
    std::string bankerNickName_ = kSystemBanker;
    double bankerCoins_ = 0;
    int bankerGameTimes_ = 0;
    double bankerResults_ = 0;
    bool isChangeBanker_ = false;
    double resultBankWin_ = 0;
    double resultBankCom_ = 0;
    double resultPlayerWin_ = 0;
    double resultPlayerCom_ = 0;
    int remainTimeNow_ = 0;
    std::string paiJuHao_;
    std::string luziStr_;
    std::string benjuLuziStr_;
    int luziMaxLength_ = 0;

    std::array<std::array<int, kBankerChipKinds>, kAreas> areaChipNum_{};
    std::array<double, kAreas> areaHasChipIn_{};
    std::array<double, kCanBet> canChipValue_{};
    std::array<float, kBankerChipKinds> chipsValue_{};
    std::vector<std::string> playerNames_;
    std::vector<std::string> playerAddresses_;
    std::vector<std::string> bankerNames_;
    std::vector<double> bankerCoins_List_;
    std::vector<std::string> bankerAddresses_;
};
