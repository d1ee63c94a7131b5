#pragma once

#include "base/context/Mediator.h"
#include "base/progress/ProgressVO.h"
#include "screens/loader/LoaderScreen.h"

namespace qm {

/// Shows the shared progress on the loader screen, from its next change on.
class LoaderScreenMediator final : public Mediator<LoaderScreen> {
public:
    explicit LoaderScreenMediator(ProgressVO& progress) : _progress(progress) {}

private:
    void initialize() override {
        show(0);
        listen<ProgressChangeEvent>(_progress, Event::CHANGE,
                                    [this](const ProgressChangeEvent& event) { show(event.totalProgress); });
    }

    void show(double progress) {
        view().setTitle(_progress.currentPartName);
        view().setProgress(progress);
    }

    ProgressVO& _progress;
};

} // namespace qm
