import QtQuick 2.15
import orvenna 1.0
import Tervane.Components 2.0

// The equaliser and dynamics of a channel in its setup view, in signal order, and the order switch.
Item {
    id: column

    property var shades: colors.selectedColors(_type)
    property var channel: null
    readonly property int _type: channel ? channel.type : Orvenna.StripTypeEmpty
    readonly property bool _isSolo: _type === Orvenna.StripTypeSolo
    readonly property bool dynamicsFirst: channel !== null && channel.eqDynOrder === Channel.DynamicsFirst
    readonly property var _safes: channel ? channel.safes : null
    readonly property real _blockHeight: metrics.stripBlockHeightSmall

    width: metrics.stripWidth
    implicitHeight: content.implicitHeight

    Column {
        id: content
        width: parent.width
        spacing: metrics.stripBlockSpacing

        CommonText {
            id: titleText
            width: parent.width
            height: metrics.stripBlockHeightSmall / 2 + metrics.stripBlockMargin
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Channel Processing") + phrase.isTranslatable
        }

        Item {
            id: blocks
            width: parent.width
            height: (column._isSolo ? 1 : 3) * (column._blockHeight + content.spacing)

            readonly property real step: column._blockHeight + content.spacing

            EQBlock {
                objectName: "eqBlock"
                width: parent.width
                height: column._blockHeight
                y: column.dynamicsFirst && !column._isSolo ? 2 * blocks.step : 0
                shades: column.shades
                eqObject: column.channel ? column.channel.eq : null
                eqDynOrderSwapped: column.dynamicsFirst
                onClicked: window.openEqView()
            }

            Dynamics1Block {
                objectName: "dynamics1Block"
                visible: !column._isSolo
                width: parent.width
                height: column._blockHeight
                y: column.dynamicsFirst ? 0 : blocks.step
                shades: column.shades
                dynamicsObject: column.channel && !column._isSolo ? column.channel.multiDynamics : null
                onClicked: window.openMultiDynamicsView()
            }

            Dynamics2Block {
                objectName: "dynamics2Block"
                visible: !column._isSolo
                width: parent.width
                height: column._blockHeight
                y: column.dynamicsFirst ? blocks.step : 2 * blocks.step
                shades: column.shades
                dynamicsObject: column.channel && !column._isSolo ? column.channel.keyedDynamics : null
                inputMeterModel: column.channel && column.channel.input ? column.channel.input.meter : null
                onClicked: window.openKeyedDynamicsView()
            }

            SafeOutlines {
                objectName: "processingOutlines"
                width: parent.width
                blockHeight: column._blockHeight
                blockSpacing: content.spacing
                outlineFirst: column._safes !== null && (column.dynamicsFirst ? column._safes.multiDynamicsSafeEnabled
                                                                               : column._safes.equaliserSafeEnabled)
                outlineSecond: column._safes !== null && !column._isSolo
                               && (column.dynamicsFirst ? column._safes.keyedDynamicsSafeEnabled
                                                        : column._safes.multiDynamicsSafeEnabled)
                outlineThird: column._safes !== null && !column._isSolo
                              && (column.dynamicsFirst ? column._safes.equaliserSafeEnabled
                                                       : column._safes.keyedDynamicsSafeEnabled)
            }
        }

        ColorButton {
            objectName: "orderButton"
            visible: !column._isSolo
            width: parent.width
            height: metrics.stripBlockHeightLarge
            iconSource: "img/common/eq_dyn_swap"
            color: column.dynamicsFirst ? colors.dyn1View : colors.darkButton
            text: column.dynamicsFirst ? qsTr("Dynamics then EQ") + phrase.isTranslatable
                                       : qsTr("EQ then Dynamics") + phrase.isTranslatable
            onClicked: column.channel.eqDynOrder = column.dynamicsFirst ? Channel.EqualiserFirst : Channel.DynamicsFirst
        }
    }
}
