#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/ui/KWText.h"
#include "platform/base/Value.h"
#include "platform/scene/Sprite.h"

namespace kw {

/// One label for each line, at a fixed spacing. Lines count from 1, and are hidden, never removed.
class LineSpacedText : public Group {
public:
    LineSpacedText(std::function<Ref<Label>()> makeLine, double lineSpacing);

    const std::vector<Ref<Label>>& lines() const { return lines_; }
    double lineSpacing() const { return lineSpacing_; }

    Ref<Label> addLine();
    /// When there is no such line yet, the text goes on a new last one.
    void setLineText(int index, const std::string& text);
    void clearLine(int index);
    /// Spreads the text over the lines, leaving out its empty ones, and clears the rest.
    void setText(std::string_view text);
    void setFillColor(Color color) override;

private:
    Ref<Label> lineAt(int index) const;

    std::function<Ref<Label>()> makeLine_;
    double lineSpacing_;
    std::vector<Ref<Label>> lines_;
};

/// A picture with one atlas frame for each state.
class StateImage : public Sprite {
public:
    /// `frames` holds the frame numbers of each state.
    StateImage(Ref<ImageSheet> sheet, const std::map<Value, std::vector<int>>& frames);

    void setImageState(const Value& state);
    /// The state last set.
    const Value& imageState() const { return imageState_; }

private:
    Value imageState_;
};

/// Repeated tiles, centred as a whole on the group's position.
class TiledImage : public Group {
public:
    TiledImage() { anchorChildren = true; }

    /// Every tile, in the order in which they were laid.
    std::vector<Ref<Node>> images;

    void setFillColor(Color color) override;
};

/// A tiled image whose tiles are sprites that play in step.
class TiledSprite : public TiledImage {
public:
    void play();
    void pause();
    void setSequence(std::string_view name);
};

/// A background with a border over it, both centred on the group's origin.
class Box : public Group {
public:
    /// Null where the style has none.
    Ref<Node> background;
    Ref<Group> border;
};

}  // namespace kw
