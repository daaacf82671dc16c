import QtQuick 2.15
import Tervane.Components 2.0

// The bottom view of a view stack run without a console window (the channel view needs one).
View {
    property var model: null
    property int currentLayerIndex: 0
    property int visibleBankCount: 0
    property int numberOfStripsToHideDataFrom: 0

    viewMode: ViewMode.ChannelView
}
