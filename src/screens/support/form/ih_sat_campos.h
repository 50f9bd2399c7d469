#pragma once

#include "screens/assets/filter/item_filter_manager.h"
#include "screens/shell/header/gh_ruta.h"
#include "screens/support/form/item_filter_kel_manager.h"
#include "screens/support/form/sat_form_request.h"
#include "ui/controls/form_focus.h"
#include "ui/controls/input.h"
#include "ui/controls/label.h"
#include "ui/controls/panel.h"
#include "ui/lists/slh2.h"

#include <QPointer>
#include <QSet>

#include <array>
#include <memory>

class IH_New_Attach;

/// The form of a technical-assistance request. A new or open request is written into its row at each edit and sent
/// once it is complete; a request that the desk has is only read here, and takes comments, documents and the answer
/// to a closure.
class IH_SAT_Campos : public Handler, public In_Scene<IH_SAT_Campos> {
    Q_OBJECT
    QML_ELEMENT

public:
    IH_SAT_Campos();
    /// However the form is left, the request's levels do not stay behind to narrow the lists.
    ~IH_SAT_Campos() override;

    CONTROL(GH_Ruta, header)
    CONTROL(Item_Filter_Manager, structure)
    CONTROL(Item_Filter_KEL_Manager, request_filter)

    CONTROL(Button, btn_Si)
    CONTROL(Button, btn_No)
    CONTROL(Button, btn_Si_Maquina)
    CONTROL(Button, btn_No_Maquina)
    CONTROL(Input, if_Tecnico)
    CONTROL(Input, if_Telefono)
    CONTROL(Input, if_Title)
    CONTROL(Input, if_Comentarios)
    CONTROL(Input, if_Date)
    CONTROL(Label, txt_Error_Verificacion, Control::hidden)
    CONTROL(Label, txt_Error_Guardado, Control::hidden)
    CONTROL(Form_Focus, first_wrong)

    // What the desk fills in, for a request that it has.
    CONTROL(Panel, pnl_Campos_Web, Control::hidden)
    CONTROL(Label, if_State)
    CONTROL(Label, if_Supervisor)
    CONTROL(Label, if_Empresa_Externa)
    CONTROL(Label, if_Comentarios_Web)
    CONTROL(Label, if_Fecha_Cierre)
    CONTROL(Label, if_Fecha_Compromiso)

    CONTROL(Button, btn_Cancelar)
    CONTROL(Button, btn_Borrar_Filtros)
    CONTROL(Button, btn_Add_Attachment)
    CONTROL(Button, btn_Add_Comment, Control::hidden)
    CONTROL(Button, btn_More_Comments, Control::hidden)
    CONTROL(Button, btn_Enviar)
    CONTROL(Button, btn_Aceptar, Control::hidden)
    CONTROL(Button, btn_Aceptar_Cierre, Control::hidden)
    CONTROL(Button, btn_Rechazar_Cierre, Control::hidden)

    CONTROL(Panel, pnl_PopUp_Envio, Control::hidden)
    CONTROL(Label, txt_Aviso)
    CONTROL(Label, txt_Estado, Control::hidden)
    CONTROL(Button, btn_Aceptar_Envio)
    CONTROL(Button, btn_Cancelar_Envio)

    CONTROL(Panel, pnl_PopUp_Confirmar_Cierre_SAT, Control::hidden)
    CONTROL(Input, if_Comentarios_Cierre_Confirmar)
    CONTROL(Button, img_star_1)
    CONTROL(Button, img_star_2)
    CONTROL(Button, img_star_3)
    CONTROL(Button, img_star_4)
    CONTROL(Button, img_star_5)
    CONTROL(Label, txt_Error_Form_Confirm_Cierre, Control::hidden)
    CONTROL(Form_Focus, first_wrong_in_closure)
    CONTROL(Button, btn_Aceptar_Confirmar_Cierre_SAT)
    CONTROL(Button, btn_Cancelar_Confirmar_Cierre_SAT)

    CONTROL(Panel, pnl_PopUp_Rechazar_Cierre_SAT, Control::hidden)
    CONTROL(Input, if_Comentarios_Cierre_Rechazar)
    CONTROL(Label, txt_Error_Form_Rechaz_Cierre, Control::hidden)
    CONTROL(Button, btn_Aceptar_Rechazar_Cierre_SAT)
    CONTROL(Button, btn_Cancelar_Rechazar_Cierre_SAT)

    CONTROL(SLH2, lst_Documents)
    CONTROL(Panel, pnl_Downloading, Control::hidden)
    CONTROL(Panel, pnl_Downloading_Doc)
    CONTROL(Panel, pnl_Downloading_Error, Control::hidden)
    CONTROL(Button, btn_Error_Downloading_Close, Control::hidden)

    Q_INVOKABLE void btn_Si_Click() { answer(SAT_Form::Field::security_issue, true); }
    Q_INVOKABLE void btn_No_Click() { answer(SAT_Form::Field::security_issue, false); }
    Q_INVOKABLE void btn_Si_Maquina_Click() { answer(SAT_Form::Field::machine_stopped, true); }
    Q_INVOKABLE void btn_No_Maquina_Click() { answer(SAT_Form::Field::machine_stopped, false); }

    Q_INVOKABLE void btn_Enviar_Click();
    Q_INVOKABLE void btn_Cancelar_Envio_Click();
    Q_INVOKABLE void btn_Aceptar_Envio_Click();
    Q_INVOKABLE void Btn_Borrar_Filtros_OnClick();
    Q_INVOKABLE void btn_Cancelar_Click();

    Q_INVOKABLE void btn_Add_Comments();
    Q_INVOKABLE void btn_More_Comment();
    Q_INVOKABLE void btn_Aceptar_Cierre_OnClick();
    Q_INVOKABLE void btn_Rechazar_Cierre_OnClick();
    /// Colours the stars up to `index`, 0 to 4; -1 clears them.
    Q_INVOKABLE void star_Rating(int index);
    int check_Stars() const;
    Q_INVOKABLE void btn_Aceptar_Confirmar_Cierre_SAT_Click();
    Q_INVOKABLE void btn_Cancelar_Confirmar_Cierre_SAT_Click();
    Q_INVOKABLE void btn_Aceptar_Rechazar_Cierre_SAT_Click();
    Q_INVOKABLE void btn_Cancelar_Rechazar_Cierre_SAT_Click();

    Q_INVOKABLE void btn_Attachment_OnClick();
    Q_INVOKABLE void btn_Error_Downloading_Close_Click();

    /// What the document cells ask of the form.
    bool can_view(const DO_SAT_Document& document) const;
    bool can_remove_documents() const;
    void open_document(const DO_SAT_Document& document);
    void download_document(const QString& document_uid);
    void remove_document(const QString& document_uid);

    /// The request on the form; empty when its row could not be made.
    QString report_uid() const { return request_ ? request_->report_uid() : QString(); }

    /// Whether sending would be refused as things stand: what the request lacks, or an edit not stored.
    bool check_Errors() const;

private:
    void Start() override;
    void apply_mode();
    void show_server_fields();
    void show_answer(SAT_Form::Field question, std::optional<bool> yes);
    void answer(SAT_Form::Field question, bool yes);
    void Update_Filters_Data(const Structure_Selection& filters);
    void Update_Filters_Data_KEL(const Item_Filter_KEL_Manager::Selection& filters);
    void connect_text(Input& field, SAT_Form_Request::Text text);
    void mark_missing(const std::vector<SAT_Form::Field>& missing);
    /// A refused send shows her the first field that it marks.
    void reveal_first_marked();
    /// Runs a write of the request: a failure is told, and keeps sending back until that field is stored.
    bool store(const QString& field, const std::function<void()>& write);
    /// Tells what could not be stored, or hides the notice.
    void show_unstored();
    /// Every field commits what is being typed before a button acts on the request.
    void commit_fields();
    void leave();
    /// A new request left as it was made is no draft of hers: it goes, whichever way she leaves the form.
    void drop_if_untouched();
    void add_document(const QString& name, const QString& origin, const QByteArray& base64, const QString& md5);
    void load_documents();
    QString confirmation_text() const;
    std::array<Button*, 5> stars();

    std::unique_ptr<SAT_Form_Request> request_;
    QSet<QString> unstored_;
    /// The levels that a new request took from the structure filter as the form opened.
    SAT_Form_Request::Structure levels_at_opening_;
    bool discarding_ = false;
    bool leaving_ = false;
    bool adding_document_ = false;
    QPointer<IH_New_Attach> dialog_;
};
