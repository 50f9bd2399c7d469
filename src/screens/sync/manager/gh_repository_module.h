#pragma once

#include "sync/binaries/do_repository.h"
#include "ui/scenes/handler.h"

/// How much of a module's files is on the device.
class GH_Repository_Module : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the download manager")

public:
    using Module = DO_repository::Module;

    explicit GH_Repository_Module(Module module = Module::DOC) { set_module(module); }

    /// Hidden for a module that is not installed.
    CONTROL(Button, btn_Module)
    CONTROL(Progress, img_Complete)
    CONTROL(Label, txt_Complete)
    CONTROL(Label, txt_Complete_Percentage)

    Module module() const { return module_; }
    void set_module(Module module);
    void Set_Progress();

private:
    Module module_;
};
