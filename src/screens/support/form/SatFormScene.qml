import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Shell
import Torvale.Assets
import Torvale.Support

// A request to the support desk: where, what and how urgent, its documents, and what the desk answers.
ScenePage {
    id: page

    required property IH_SAT_Campos handler

    // One answer of a yes or no question: filled in red when chosen, framed in red while the question is unanswered.
    component Answer: ActionButton {
        id: answer

        fill: control.selected ? Theme.accent : Theme.card
        outlined: false
        Layout.fillWidth: true
        Layout.preferredWidth: 2 * Theme.touch

        background: Rectangle {
            radius: Theme.small_radius
            color: answer.paint
            border.width: answer.control.invalid ? 2 : 1
            border.color: answer.control.invalid ? Theme.accent : Theme.outline
        }
    }

    // A value that the desk gives, under its name.
    component Served: FormField {
        property alias control: value.control

        Layout.fillWidth: true

        BodyText {
            id: value

            text: control.text || "—"
            Layout.fillWidth: true
        }
    }

    // A star of the rating.
    component Star: IconButton {
        symbol: selected ? "star" : "star_border"
        ink: selected ? Theme.accent : Theme.second_ink
    }

    header: SceneHeader {
        handler: page.handler.header
    }
    footer: ActionBar {
        ActionButton {
            control: page.handler.btn_Cancelar
            text: qsTrId("txt_Volver")
            symbol: "arrow_back"
            onClicked: page.handler.btn_Cancelar_Click()
        }
        ActionButton {
            control: page.handler.btn_Borrar_Filtros
            text: qsTrId("txt_SAT_Discard")
            symbol: "delete_outline"
            collapsible: true
            onClicked: page.handler.Btn_Borrar_Filtros_OnClick()
        }
        Spacer {}
        ActionButton {
            control: page.handler.btn_Add_Comment
            text: qsTrId("txt_SAT_Add_Comment")
            symbol: "add_comment"
            collapsible: true
            onClicked: page.handler.btn_Add_Comments()
        }
        ActionButton {
            control: page.handler.btn_Add_Attachment
            text: qsTrId("txt_SAT_Attach")
            symbol: "attach_file"
            collapsible: true
            onClicked: page.handler.btn_Attachment_OnClick()
        }
        ActionButton {
            control: page.handler.btn_Rechazar_Cierre
            text: qsTrId("txt_SAT_Reject_Closure")
            symbol: "thumb_down"
            collapsible: true
            onClicked: page.handler.btn_Rechazar_Cierre_OnClick()
        }
        ActionButton {
            control: page.handler.btn_Aceptar_Cierre
            text: qsTrId("txt_SAT_Confirm_Closure")
            symbol: "task_alt"
            collapsible: true
            onClicked: page.handler.btn_Aceptar_Cierre_OnClick()
        }
        PrimaryButton {
            control: page.handler.btn_Enviar
            text: qsTrId("txt_SAT_Send")
            symbol: "send"
            onClicked: page.handler.btn_Enviar_Click()
        }
        PrimaryButton {
            control: page.handler.btn_Aceptar
            text: qsTrId("txt_Accept")
            symbol: "check"
            onClicked: page.handler.btn_Enviar_Click()
        }
    }

    // Above the fields, so that it is read wherever the form is scrolled to.
    BodyText {
        control: page.handler.txt_Error_Guardado
        ink: Theme.accent
        font.weight: Font.DemiBold
        Layout.fillWidth: true
    }
    BodyText {
        control: page.handler.txt_Error_Verificacion
        ink: Theme.accent
        font.weight: Font.DemiBold
        Layout.fillWidth: true
    }
    Scroller {
        follows: page.handler.first_wrong

        Section {
            control: page.handler.pnl_Campos_Web
            Layout.fillWidth: true

            Heading {
                text: qsTrId("txt_SAT_Desk")
                Layout.fillWidth: true
            }
            GridLayout {
                columns: Theme.compact ? 1 : 3
                columnSpacing: Theme.margin
                rowSpacing: Theme.gap
                Layout.fillWidth: true

                Served { label: qsTrId("txt_Estado_OC"); control: page.handler.if_State }
                Served { label: qsTrId("txt_Supervisor_OC"); control: page.handler.if_Supervisor }
                Served { label: qsTrId("txt_Empresa_Externa"); control: page.handler.if_Empresa_Externa }
                Served { label: qsTrId("txt_Fecha_Compromiso"); control: page.handler.if_Fecha_Compromiso }
                Served { label: qsTrId("txt_Fecha_Cierre"); control: page.handler.if_Fecha_Cierre }
            }
            Served {
                label: qsTrId("txt_Comentarios_Web")
                control: page.handler.if_Comentarios_Web
            }
            Divider { Layout.fillWidth: true }
        }

        Heading {
            text: qsTrId("txt_SAT_Where")
            Layout.fillWidth: true
        }
        StructureLevels {
            manager: page.handler.structure
            Layout.fillWidth: true
        }

        Heading {
            text: qsTrId("txt_SAT_What")
            Layout.fillWidth: true
        }
        FilterRows {
            control: page.handler.request_filter.pnl_Request_Filter
            filter_rows: page.handler.request_filter.rows
            Layout.fillWidth: true
        }
        GridLayout {
            columns: Theme.compact ? 1 : 2
            columnSpacing: Theme.wide_margin
            rowSpacing: Theme.gap
            Layout.fillWidth: true

            FormField {
                label: qsTrId("security_affect")
                Layout.fillWidth: true

                RowLayout {
                    spacing: Theme.gap

                    Answer {
                        control: page.handler.btn_Si
                        text: qsTrId("txt_Si")
                        onClicked: page.handler.btn_Si_Click()
                    }
                    Answer {
                        control: page.handler.btn_No
                        text: qsTrId("txt_No")
                        onClicked: page.handler.btn_No_Click()
                    }
                }
            }
            FormField {
                label: qsTrId("machine_stopped")
                Layout.fillWidth: true

                RowLayout {
                    spacing: Theme.gap

                    Answer {
                        control: page.handler.btn_Si_Maquina
                        text: qsTrId("txt_Si")
                        onClicked: page.handler.btn_Si_Maquina_Click()
                    }
                    Answer {
                        control: page.handler.btn_No_Maquina
                        text: qsTrId("txt_No")
                        onClicked: page.handler.btn_No_Maquina_Click()
                    }
                }
            }
            FormField {
                label: qsTrId("txt_Tecnico")
                Layout.fillWidth: true
                InputField { control: page.handler.if_Tecnico; symbol: "engineering" }
            }
            FormField {
                label: qsTrId("txt_Telefono")
                Layout.fillWidth: true
                InputField { control: page.handler.if_Telefono; symbol: "call"; inputMethodHints: Qt.ImhDialableCharactersOnly }
            }
            FormField {
                label: qsTrId("txt_SAT_Title")
                Layout.fillWidth: true
                InputField { control: page.handler.if_Title }
            }
            FormField {
                label: qsTrId("txt_SAT_Date")
                Layout.fillWidth: true
                InputField { control: page.handler.if_Date; symbol: "schedule" }
            }
        }
        FormField {
            label: qsTrId("txt_Descripcion")
            Layout.fillWidth: true
            InputArea { control: page.handler.if_Comentarios }
        }
        ActionButton {
            control: page.handler.btn_More_Comments
            text: qsTrId("txt_SAT_More_Comments")
            symbol: "notes"
            onClicked: page.handler.btn_More_Comment()
        }

        Heading {
            text: qsTrId("txt_SAT_Documents")
            Layout.fillWidth: true
        }
        RowList {
            control: page.handler.lst_Documents
            empty_text: qsTrId("txt_SAT_No_Documents")
            empty_symbol: "attach_file"
            fits_rows: true
            Layout.fillWidth: true
        }
    }

    DialogFrame {
        parent: page
        anchors.fill: parent
        objectName: "pnl_PopUp_Envio"
        visible: page.handler.pnl_PopUp_Envio.visible
        title: qsTrId("txt_SAT_Send_Title")
        // A question, marked as every question is
        symbol: "help"
        tone: Theme.band
        busy: page.handler.txt_Estado.visible

        BodyText {
            control: page.handler.txt_Aviso
            Layout.fillWidth: true
        }
        Caption {
            control: page.handler.txt_Estado
            Layout.fillWidth: true
        }

        buttons: [
            DialogButton {
                control: page.handler.btn_Cancelar_Envio
                text: qsTrId("txt_Cancel")
                onClicked: page.handler.btn_Cancelar_Envio_Click()
            },
            DialogButton {
                control: page.handler.btn_Aceptar_Envio
                text: qsTrId("txt_Accept")
                primary: true
                onClicked: page.handler.btn_Aceptar_Envio_Click()
            }
        ]
    }

    DialogFrame {
        parent: page
        anchors.fill: parent
        objectName: "pnl_PopUp_Confirmar_Cierre_SAT"
        visible: page.handler.pnl_PopUp_Confirmar_Cierre_SAT.visible
        title: qsTrId("txt_SAT_Confirm_Closure_Title")
        symbol: "task_alt"
        follows: page.handler.first_wrong_in_closure

        // What a refusal says stands under the stars, which a long comment below leaves in view.
        ColumnLayout {
            objectName: "pnl_Rating"
            spacing: Theme.gap
            Layout.fillWidth: true

            BodyText {
                text: qsTrId("txt_SAT_Rate")
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: Theme.half_gap

                Star { control: page.handler.img_star_1; text: "1"; onClicked: page.handler.star_Rating(0) }
                Star { control: page.handler.img_star_2; text: "2"; onClicked: page.handler.star_Rating(1) }
                Star { control: page.handler.img_star_3; text: "3"; onClicked: page.handler.star_Rating(2) }
                Star { control: page.handler.img_star_4; text: "4"; onClicked: page.handler.star_Rating(3) }
                Star { control: page.handler.img_star_5; text: "5"; onClicked: page.handler.star_Rating(4) }
            }
            Caption {
                control: page.handler.txt_Error_Form_Confirm_Cierre
                ink: Theme.accent
                Layout.fillWidth: true
            }
        }
        FormField {
            label: qsTrId("txt_SAT_Closure_Comment")
            Layout.fillWidth: true
            InputArea { control: page.handler.if_Comentarios_Cierre_Confirmar }
        }

        buttons: [
            DialogButton {
                control: page.handler.btn_Cancelar_Confirmar_Cierre_SAT
                text: qsTrId("txt_Cancel")
                onClicked: page.handler.btn_Cancelar_Confirmar_Cierre_SAT_Click()
            },
            DialogButton {
                control: page.handler.btn_Aceptar_Confirmar_Cierre_SAT
                text: qsTrId("txt_Accept")
                primary: true
                onClicked: page.handler.btn_Aceptar_Confirmar_Cierre_SAT_Click()
            }
        ]
    }

    DialogFrame {
        parent: page
        anchors.fill: parent
        objectName: "pnl_PopUp_Rechazar_Cierre_SAT"
        visible: page.handler.pnl_PopUp_Rechazar_Cierre_SAT.visible
        title: qsTrId("txt_SAT_Reject_Closure_Title")
        symbol: "thumb_down"

        FormField {
            label: qsTrId("txt_SAT_Reject_Reason")
            Layout.fillWidth: true
            InputArea { control: page.handler.if_Comentarios_Cierre_Rechazar }
        }
        Caption {
            control: page.handler.txt_Error_Form_Rechaz_Cierre
            ink: Theme.accent
            Layout.fillWidth: true
        }

        buttons: [
            DialogButton {
                control: page.handler.btn_Cancelar_Rechazar_Cierre_SAT
                text: qsTrId("txt_Cancel")
                onClicked: page.handler.btn_Cancelar_Rechazar_Cierre_SAT_Click()
            },
            DialogButton {
                control: page.handler.btn_Aceptar_Rechazar_Cierre_SAT
                text: qsTrId("txt_Accept")
                primary: true
                onClicked: page.handler.btn_Aceptar_Rechazar_Cierre_SAT_Click()
            }
        ]
    }

    DialogFrame {
        parent: page
        anchors.fill: parent
        objectName: "pnl_Downloading"
        visible: page.handler.pnl_Downloading.visible
        title: page.handler.pnl_Downloading_Error.visible ? qsTrId("txt_SAT_Download_Failed") : qsTrId("txt_SAT_Downloading")
        symbol: "error_outline"
        busy: page.handler.pnl_Downloading_Doc.visible
        close_control: page.handler.btn_Error_Downloading_Close

        BodyText {
            visible: page.handler.pnl_Downloading_Error.visible
            objectName: "pnl_Downloading_Error"
            text: qsTrId("txt_SAT_Download_Again")
            Layout.fillWidth: true
        }
        onClose_clicked: page.handler.btn_Error_Downloading_Close_Click()
    }
}
