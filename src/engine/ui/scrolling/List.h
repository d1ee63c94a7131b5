#pragma once

#include "engine/ui/scrolling/ScrollContainer.h"

#include <string>

namespace qm {

/// A column of labelled rows in the stock look, to choose one from.
class List : public ScrollContainer {
public:
    List();

    /// Replaces the rows. The one with the selected label, if there is one, stands out.
    void setItems(const std::vector<std::string>& labels, const std::optional<std::string>& selected = {});

    /// Carries the index of a row that was tapped.
    Signal<std::size_t> chosenSignal;
};

} // namespace qm
