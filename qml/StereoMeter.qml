import QtQuick 2.15
import Orvenna.Components 1.0
import orvenna 1.0

// The level meters of a channel laid out for its stereo mode: Mono L; Stereo L R; LCR L C R;
// LRM L R, a one-pixel gap, then the mono sum.
Row {
    id: root

    property int meterWidth: metrics.meterThicknessMedium
    property alias leftMeterModel: leftMeter.model
    property QtObject rightMeterModel: null
    property QtObject centerMeterModel: null
    property color meterBackgroundColor: colors.meterBackground
    property int stereoMode: Channel.Mono

    readonly property bool _lrm: stereoMode === Channel.LRM

    spacing: stereoMode === Channel.LCR ? metrics.marginExtraSmall : _lrm ? 2 : metrics.marginSmall

    component ChannelMeter: Meter {
        backgroundColor: root.meterBackgroundColor
        peakSize: metrics.meterPeakSize
        peakColor: colors.lightText
    }

    ChannelMeter {
        id: leftMeter
        objectName: "leftMeter"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: root.meterWidth
    }

    Loader {
        objectName: "secondMeter"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        active: root.stereoMode === Channel.LCR || root._lrm
        visible: active
        width: active ? root.meterWidth : 0
        sourceComponent: ChannelMeter {
            model: root._lrm ? root.rightMeterModel : root.centerMeterModel
        }
    }

    Item {
        objectName: "gap"
        width: 1
        height: 1
        visible: root._lrm
    }

    Loader {
        objectName: "lastMeter"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        active: root.stereoMode !== Channel.Mono
        visible: active
        width: root.meterWidth
        sourceComponent: ChannelMeter {
            model: root._lrm ? root.centerMeterModel : root.rightMeterModel
        }
    }
}
