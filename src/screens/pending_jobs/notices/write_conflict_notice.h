#pragma once

#include "core/singleton.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/scenes/handler.h"

#include <QPointer>

#include <deque>

struct Maximo_Write_Data;
enum class Write_Outcome;

/// The notice of a write that Maximo refused, over whatever scene is open:
/// what it was and why, to deal with now or later in the conflicts.
class Write_Conflict_Notice : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the conflict notices")

public:
    static constexpr const char* path = "Prefabs/pnl_write_conflict";

    CONTROL(Label, txt_Subject)
    CONTROL(Label, txt_Reason)
    CONTROL(Button, btn_Resolve_Now)
    CONTROL(Button, btn_Resolve_Later)
    CONTROL(Button, btn_Delete_Conflict)

    void SetUp(std::shared_ptr<const Maximo_Write_Data> write, std::function<void()> done);

    Q_INVOKABLE void Btn_Resolve_Now_OnClick();
    Q_INVOKABLE void Btn_Resolve_Later_OnClick() { finish(); }
    Q_INVOKABLE void Btn_Delete_Conflict_OnClick();

private:
    void finish();

    std::shared_ptr<const Maximo_Write_Data> write_;
    std::function<void()> done_;
};

/// Shows the refused writes one at a time, in the order in which Maximo refused them. A notice that a scene change
/// closes comes back in the next scene. A notice waits only for a write that is still refused as it was told: any later
/// outcome of the write, wherever it comes from, takes its notice away, and a write refused again is shown once, with
/// its new reason. One on screen stays until she answers it.
class Data_Write_Conflict_Manager : public Singleton<Data_Write_Conflict_Manager> {
    Q_OBJECT

public:
    Data_Write_Conflict_Manager();

    void Add_data(std::shared_ptr<const Maximo_Write_Data> write);

private:
    void follow(std::shared_ptr<const Maximo_Write_Data> write, Write_Outcome outcome);
    void show_first();
    void dealt_with(const std::shared_ptr<const Maximo_Write_Data>& shown);

    std::deque<std::shared_ptr<const Maximo_Write_Data>> list_;
    QPointer<Write_Conflict_Notice> showing_;
};
