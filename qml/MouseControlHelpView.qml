import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// What the mouse does on the channel strips, rotaries, matrix and control strip.
View {
    id: root

    readonly property string ctrl: KeyboardHelpModel.ctrlModifierName
    readonly property string alt: KeyboardHelpModel.altModifierName
    readonly property real panelWidth: metrics.stripWidth * 2.5

    title: qsTr("Mouse Help") + phrase.isTranslatable
    titleColor: colors.darkGreen

    // A picture at the left, scaled to the panel's height; texts go right of it.
    component Panel: Item {
        property alias source: picture.source
        readonly property real textX: picture.width + metrics.marginSmall
        readonly property real textWidth: width - picture.width - 20

        width: root.panelWidth
        anchors.verticalCenter: parent.verticalCenter

        Image {
            id: picture

            objectName: "picture"
            height: parent.height
            width: sourceSize.height > 0 ? sourceSize.width * height / sourceSize.height : 0
            fillMode: Image.PreserveAspectFit
        }
    }

    component PanelText: CommonText {
        property real at

        x: parent.textX
        y: parent.height * at
        width: parent.textWidth
        wrapMode: Text.Wrap
    }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: metrics.marginExtraLarge
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        Panel {
            id: stripPanel

            height: root.height
            source: qsTr("img/help/channelstripcontrols.png") + phrase.isTranslatable

            Repeater {
                model: [
                    { at: 0.18, keys: root.ctrl + qsTr(" + scroll") + phrase.isTranslatable,
                      control: qsTr("High Pass Filter f") + phrase.isTranslatable,
                      hint: qsTr("right click to toggle EQ enabled") + phrase.isTranslatable },
                    { at: 0.31, keys: root.ctrl + qsTr(" + scroll") + phrase.isTranslatable,
                      control: qsTr("Dynamics Threshold") + phrase.isTranslatable,
                      hint: qsTr("right click to toggle Dynamics enabled") + phrase.isTranslatable },
                    { at: 0.5, keys: root.ctrl + qsTr(" + scroll") + phrase.isTranslatable,
                      control: qsTr("Send Gain") + phrase.isTranslatable,
                      hint: qsTr("right click to toggle send enabled") + phrase.isTranslatable },
                    { at: 0.65, keys: root.ctrl + " + " + root.alt + qsTr(" + scroll") + phrase.isTranslatable,
                      control: qsTr("Send Pan") + phrase.isTranslatable, hint: "" },
                    { at: 0.82, keys: root.ctrl + qsTr(" + scroll") + phrase.isTranslatable,
                      control: qsTr("Output Gain") + phrase.isTranslatable, hint: "" },
                    { at: 0.94, keys: root.ctrl + " + " + root.alt + qsTr(" + scroll") + phrase.isTranslatable,
                      control: qsTr("Output Pan") + phrase.isTranslatable, hint: "" }
                ]

                Column {
                    x: stripPanel.textX
                    y: stripPanel.height * modelData.at
                    width: stripPanel.textWidth

                    CommonText {
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: modelData.keys
                    }

                    CommonText {
                        width: parent.width
                        wrapMode: Text.Wrap
                        font.bold: true
                        font.pixelSize: metrics.fontSizeSmall + 1
                        text: modelData.control
                    }

                    CommonText {
                        width: parent.width
                        topPadding: metrics.marginSmall
                        wrapMode: Text.Wrap
                        visible: text !== ""
                        font.pixelSize: metrics.fontSizeSmall - 1
                        text: modelData.hint
                    }
                }
            }
        }

        Panel {
            height: root.height * 0.8
            source: "img/help/rotarycontrols.png"

            PanelText {
                at: 0.03
                text: qsTr("Scroll to adjust") + phrase.isTranslatable
            }

            PanelText {
                at: 0.097
                text: qsTr("Click to toggle between controlling primary and secondary values") + phrase.isTranslatable
            }

            PanelText {
                at: 0.65
                text: qsTr("Click to toggle enabled state") + phrase.isTranslatable
            }
        }

        Panel {
            height: root.height * 0.3
            source: "img/help/matrixcontrols.png"

            PanelText {
                at: 0
                text: qsTr("Right click to toggle whole selection enabled") + phrase.isTranslatable
            }

            PanelText {
                at: 0.29
                text: root.alt + qsTr(" + right click to toggle only hovered") + phrase.isTranslatable
            }

            PanelText {
                at: 0.6
                text: qsTr("Scroll to adjust whole selection") + phrase.isTranslatable
            }

            PanelText {
                at: 0.8
                text: root.alt + qsTr(" + scroll to adjust only hovered item") + phrase.isTranslatable
            }
        }

        Panel {
            id: stripControlPanel

            height: root.height * 0.8
            source: "img/help/controlstrip.png"

            Repeater {
                model: [
                    { at: 0.13, title: qsTr("Selected Channel Pan") + phrase.isTranslatable,
                      lines: [qsTr("Drag to adjust") + phrase.isTranslatable,
                              qsTr("Click to reset pan position") + phrase.isTranslatable] },
                    { at: 0.67, title: qsTr("Selected channel Output Gain") + phrase.isTranslatable,
                      lines: [qsTr("Drag to adjust") + phrase.isTranslatable,
                              qsTr("DoubleClick to reset to 0dB") + phrase.isTranslatable] }
                ]

                Column {
                    x: stripControlPanel.textX
                    y: stripControlPanel.height * modelData.at
                    width: stripControlPanel.textWidth
                    spacing: metrics.marginMedium

                    CommonText {
                        width: parent.width
                        wrapMode: Text.Wrap
                        font.bold: true
                        text: modelData.title
                    }

                    Repeater {
                        model: modelData.lines

                        CommonText {
                            width: parent.width
                            wrapMode: Text.Wrap
                            text: modelData
                        }
                    }
                }
            }
        }
    }
}
