// Dou dizhu's settlement panel: the result list of the seat tables (shade, opening clip, columns
// shown 0.6 s after the opening, the drag, the continue button on the layer) with dou dizhu's
// columns: the landlord marks (the layout's items tagged 100 to 102, shown or hidden), player ids,
// win or loss badges (the picture "Image_result" in a copy of the row "Panel_win"), doubling
// factors (2 or 1) and coin changes ("%g", plain digits from 1e6), and the seven figures of the
// game. The panel drags over the size of its picture "background". Continue asks the delegate for
// the next game (or reconnects) and closes the panel.
#pragma once

#include <vector>

#include "games/seat/UIResultLayer.h"

namespace engine {
namespace ui {
class Text;
}
}  // namespace engine

namespace DDZ {

class DDZGameDelegate;

class DDZUIResultLayer : public SeatResultLayer {
public:
    static const ResultLayerConfig kConfig;
    enum Column : size_t { NICKNAME, WIN, JIABEI, COIN };
    static constexpr int kLandlordFirstTag = 100;
    // The panel's picture whose size is the area that drags; hidden.
    static constexpr const char* kBackground = "background";
    // The picture inside each row of the win column ("Panel_win").
    static constexpr const char* kBadge = "Image_result";
    static constexpr const char* kWinBadge = "Public/gy_jiesuan_xs_wangguan.png";
    static constexpr const char* kLossBadge = "Public/gy_jiesuan_xs_shibai.png";

    static DDZUIResultLayer* create(DDZGameDelegate* delegate);
    DDZUIResultLayer() : SeatResultLayer(kConfig) {}
    using SeatResultLayer::init;
    bool init(DDZGameDelegate* delegate);

    void setTextDizhu(int n) { setFigure("Text_dizhu", n); }
    void setTextJiaofen(int n) { setFigure("Text_jiaofen", n); }
    void setTextZhadan(int n) { setFigure("Text_zhadan", n); }
    void setTextHuojian(int n) { setFigure("Text_huojian", n); }
    void setTextChuntian(int n) { setFigure("Text_chuntian", n); }
    void setTextFanchun(int n) { setFigure("Text_fanchun", n); }
    void setTextZongbeishu(int n) { setFigure("Text_zongbeishu", n); }

    // Rows beyond the three items of the landlord column are skipped (logged).
    void setListviewShenfen(const std::vector<bool>& landlords);
    void setListviewNickname(const std::vector<unsigned>& ids);
    void setListviewWin(const std::vector<bool>& wins);
    void setListviewJiabei(const std::vector<bool>& doubled);
    void setListviewCoin(const std::vector<float>& coins);
    // The opening of the seat tables' list; the figures and landlord marks show with the columns.
    void showResultActionBegin();
    // The columns, the landlord marks and the seven figures together.
    void showFigures(bool show);

    engine::ui::Text* getFigure(const char* name) const;
    engine::Node* getLandlordItem(int index) const;

private:
    void setFigure(const char* name, int n);
    // The list emptied (its template row too, which the layer keeps for copying).
    void emptyColumn(Column column);
    DDZGameDelegate* delegate_ = nullptr;
};

}  // namespace DDZ
