import QtQuick
import QtQuick.Layouts
import Torvale.Ui
import Torvale.Shell
import Torvale.Operations

// One step of the open report at a time, with what it asks for: a check, a photo, a signature.
ScenePage {
    id: page

    required property SH_OC_Steps handler

    header: SceneHeader {
        handler: page.handler.header
    }

    Scroller {
        follows: page.handler.first_wrong
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap

        Card {
            Layout.fillWidth: true

            RowLayout {
                width: parent.width
                spacing: Theme.gap

                Icon {
                    control: page.handler.img_OT_State
                    ink: symbol === "verified" ? Theme.success : symbol === "error" ? Theme.accent : Theme.second_ink
                    Layout.leftMargin: Theme.gap
                }
                ColumnLayout {
                    spacing: 0
                    Layout.fillWidth: true

                    Caption {
                        text: qsTrId("txt_OC_Work_Order")
                        Layout.fillWidth: true
                    }
                    BodyText {
                        control: page.handler.txt_OT_Num
                        Layout.fillWidth: true
                    }
                    Caption {
                        control: page.handler.img_OT_State
                        Layout.fillWidth: true
                    }
                }
                Spinner {
                    visible: page.handler.pnl_Downloading_OT.visible
                }
                ActionButton {
                    control: page.handler.btn_Retry_Validation_OT
                    visible: page.handler.pnl_Retry_OT_Validating.visible
                    text: qsTrId("txt_OC_Retry_Check")
                    symbol: "refresh"
                    collapsible: true
                    onClicked: page.handler.Btn_Retry_Validation_OT_OnClick()
                }
                ActionButton {
                    control: page.handler.btn_Editar_Num_OT
                    text: qsTrId("txt_OC_Edit_OT")
                    symbol: "edit"
                    collapsible: true
                    Layout.rightMargin: Theme.half_gap
                    onClicked: page.handler.Btn_Editar_Num_OT_On_Click()
                }
            }
        }

        Card {
            Layout.fillWidth: true

            ColumnLayout {
                width: parent.width
                spacing: Theme.gap

                RowLayout {
                    spacing: Theme.gap
                    Layout.fillWidth: true
                    Layout.margins: Theme.gap

                    Chip {
                        control: page.handler.txt_Step_Number
                    }
                    Caption {
                        control: page.handler.txt_Group
                        Layout.fillWidth: true
                    }
                    IconButton {
                        control: page.handler.btn_Go_To_Documentation
                        text: qsTrId("txt_OC_Turbine_Documents")
                        symbol: "folder_open"
                        onClicked: page.handler.Btn_Go_To_Documentation_OnClick()
                    }
                    IconButton {
                        control: page.handler.btn_Step_Description
                        text: qsTrId("txt_OC_Step_Description")
                        symbol: "info"
                        onClicked: page.handler.Btn_Step_Description()
                    }
                }
                Heading {
                    control: page.handler.txt_OC_Description
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                }
                Caption {
                    control: page.handler.txt_Warning_Not_Realized
                    ink: Theme.accent
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                }
                Tappable {
                    visible: page.handler.img_OC_Step.visible
                    Accessible.name: qsTrId("txt_OC_Enlarge")
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.compact ? 6 * Theme.touch : 5 * Theme.touch
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    onClicked: page.handler.Btn_Img_OnClick()

                    PictureView {
                        control: page.handler.img_OC_Step
                        anchors.fill: parent
                    }
                }
                GridLayout {
                    columns: Theme.compact ? 1 : 2
                    columnSpacing: Theme.margin
                    rowSpacing: Theme.gap
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin

                    ColumnLayout {
                        // The check with what says that it is needed, as one field.
                        objectName: "pnl_Verify"
                        spacing: 0
                        Layout.fillWidth: true

                        CheckField {
                            control: page.handler.tgl_OC_Verify
                            Layout.fillWidth: true
                        }
                        Caption {
                            control: page.handler.txt_Verify_Needed
                            text: qsTrId("txt_OC_Confirmar_Paso")
                            ink: Theme.accent
                            Layout.fillWidth: true
                        }
                    }
                    RowLayout {
                        visible: page.handler.btn_OC_Photo.visible
                        spacing: Theme.gap
                        Layout.fillWidth: true

                        ActionButton {
                            control: page.handler.btn_OC_Photo
                            Layout.fillWidth: true
                            onClicked: page.handler.Btn_OC_Camera_OnClick()
                        }
                        PictureView {
                            control: page.handler.img_Btn_Photo
                        }
                    }
                }
                ColumnLayout {
                    visible: page.handler.pnl_OC_Signature.visible
                    spacing: Theme.half_gap
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin

                    RowLayout {
                        Caption {
                            text: qsTrId("txt_OC_Sign_Here")
                            Layout.fillWidth: true
                        }
                        ActionButton {
                            control: page.handler.btn_Signature_Bin
                            text: qsTrId("txt_OC_Clear_Signature")
                            symbol: "delete_outline"
                            collapsible: true
                            onClicked: page.handler.Btn_Signature_Bin_OnClick()
                        }
                    }
                    SignaturePad {
                        id: signature_pad

                        control: page.handler.pizarra
                        Layout.fillWidth: true
                        // On a tablet on its side the pad leaves room for the step's check and its jobs.
                        Layout.preferredHeight: Math.min(signature_pad.width / signature_pad.shape,
                                                        (Theme.compact ? 7 : 4) * Theme.touch)
                    }
                }
                RowLayout {
                    visible: page.handler.btn_New_Pending_Jobs.visible || page.handler.btn_Show_Pending_Jobs.visible
                    spacing: Theme.gap
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    Layout.bottomMargin: Theme.margin

                    ActionButton {
                        control: page.handler.btn_New_Pending_Jobs
                        text: qsTrId("txt_OC_New_Job")
                        symbol: "add"
                        Layout.fillWidth: true
                        onClicked: page.handler.Btn_New_Pending_Job_OnClick()
                    }
                    ActionButton {
                        control: page.handler.btn_Show_Pending_Jobs
                        symbol: "build"
                        Layout.fillWidth: true
                        onClicked: page.handler.Btn_Show_Pending_Jobs()
                    }
                }
                Item {
                    visible: !page.handler.btn_New_Pending_Jobs.visible && !page.handler.btn_Show_Pending_Jobs.visible
                    implicitHeight: Theme.half_gap
                }
            }
        }
    }

    footer: ActionBar {
        ActionButton {
            control: page.handler.btn_OC_Return
            text: qsTrId("txt_OC_Back")
            symbol: "arrow_back"
            collapsible: true
            onClicked: page.handler.Btn_Return_OnClick()
        }
        ActionButton {
            control: page.handler.btn_Documentation
            text: qsTrId("txt_Documents")
            symbol: "menu_book"
            collapsible: true
            onClicked: page.handler.Btn_Open_Documentation()
        }
        ActionButton {
            control: page.handler.btn_Print
            text: qsTrId("txt_OC_Print_Label")
            symbol: "print"
            collapsible: true
            onClicked: page.handler.Btn_Print_OnClick()
        }
        Spacer {}
        ActionButton {
            control: page.handler.btn_OC_Not_Done
            text: qsTrId("txt_OC_Not_Done")
            symbol: "block"
            collapsible: true
            onClicked: page.handler.Btn_Not_Done_OnClick()
        }
        PrimaryButton {
            control: page.handler.btn_OC_Next
            text: qsTrId("txt_OC_Next")
            symbol: "arrow_forward"
            onClicked: page.handler.Btn_Next_OnClick()
        }
        PrimaryButton {
            control: page.handler.btn_OC_Finalizar
            text: qsTrId("txt_OC_Finish")
            symbol: "task_alt"
            onClicked: page.handler.Btn_End_OnClick()
        }
    }
}
