import QtQuick 2.15
import QtTest 1.2
import QtQuick.Controls 1.4 as Controls

// Every shared control is created with its defaults, without a warning.
Item {
    id: scene

    width: settings.screenWidth
    height: 800

    TestCase {
        id: testCase

        name: "ControlsLoading"
        when: windowShown

        function test_createdWithDefaults_data() {
            return [
                "Fader.qml", "SimpleFader.qml", "Slider.qml", "SliderHandle.qml", "SliderHandleWithTip.qml",
                "SliderGroove.qml", "LogarithmicSlider.qml", "DualHandleLogarithmicSlider.qml",
                "VerticalLogarithmicDualSlider.qml", "Rotary.qml", "RotaryIndicator.qml", "RotaryControlColumn.qml",
                "StereoMeter.qml", "Indicator.qml", "HeadphonesIndicator.qml", "ValueProportionIndicator.qml",
                "PressButton.qml", "TextButton.qml", "ImageButton.qml", "StyledButton.qml", "StyledImageButton.qml",
                "EnabledButton.qml", "ToggleIcon.qml", "ExclusiveGroup.qml", "DoubleLabel.qml", "NumberLabel.qml",
                "LetterCircle.qml", "CircularProgressBar.qml", "ScrollBar.qml",
            ].map(file => ({tag: file, file: file}))
        }

        function test_createdWithDefaults(data) {
            const component = Qt.createComponent("qrc:/" + data.file)
            compare(component.status, Component.Ready, component.errorString())
            const item = createTemporaryObject(component, scene)
            verify(item !== null)
            wait(0)
        }

        function texts(item) {
            let found = item instanceof Text ? [item] : []
            for (let i = 0; i < item.children.length; ++i)
                found = found.concat(texts(item.children[i]))
            return found
        }

        // Texts that views fill from session data never load markup.
        function test_textsArePlain_data() {
            const markup = "<b>x</b><img src=\"http://127.0.0.1:9/x\">"
            return [
                {tag: "Indicator", file: "Indicator.qml", properties: {text: markup, subText: markup}},
                {tag: "DoubleLabel", file: "DoubleLabel.qml", properties: {primaryText: markup, secondaryText: markup}},
                {tag: "NumberLabel", file: "NumberLabel.qml", properties: {text: markup}},
                {tag: "TextButton", file: "TextButton.qml", properties: {text: markup}},
                {tag: "ImageButton", file: "ImageButton.qml", properties: {buttonText: markup}},
                {tag: "EnabledButton", file: "EnabledButton.qml", properties: {enabledText: markup}},
                {tag: "Slider", file: "Slider.qml", properties: {title: markup, minValueText: markup,
                                                                 maxValueText: markup}},
                {tag: "RotaryIndicator", file: "RotaryIndicator.qml", properties: {primaryText: markup,
                                                                                   secondaryText: markup}},
                {tag: "LetterCircle", file: "LetterCircle.qml", properties: {letter: markup}},
            ]
        }

        function test_textsArePlain(data) {
            const component = Qt.createComponent("qrc:/" + data.file)
            compare(component.status, Component.Ready, component.errorString())
            const item = createTemporaryObject(component, scene, data.properties)
            const all = texts(item)
            verify(all.length > 0)
            for (const text of all)
                compare(text.textFormat, Text.PlainText, data.file + ": " + text.text)
        }

        // Reached through the console window's id in the program.
        QtObject {
            id: globalFileOperationMonitor
            property int progress: 42
        }

        function test_progressIndicatorShowsTheFileOperationProgress() {
            const component = Qt.createComponent("qrc:/CircularProgressIndicator.qml")
            compare(component.status, Component.Ready, component.errorString())
            const item = createTemporaryObject(component, scene, {width: 100, height: 100, currentValue: 30})
            verify(item !== null)
            compare(item.children[2].text, "42%")
        }

        Component {
            id: styledButton
            Controls.Button {
                width: 60
                height: 60
            }
        }

        Component {
            id: styledSlider
            Controls.Slider {
                width: 300
                height: 60
            }
        }

        function test_stylesDrawTheirControls_data() {
            return [
                {tag: "ImageButtonStyle", file: "ImageButtonStyle.qml", control: styledButton},
                {tag: "LabeledImageButtonStyle", file: "LabeledImageButtonStyle.qml", control: styledButton},
                {tag: "GlowSliderStyle", file: "GlowSliderStyle.qml", control: styledSlider},
            ]
        }

        function test_stylesDrawTheirControls(data) {
            const style = Qt.createComponent("qrc:/" + data.file)
            compare(style.status, Component.Ready, style.errorString())
            const control = createTemporaryObject(data.control, scene, {style: style})
            verify(control !== null)
            waitForRendering(control)
        }
    }
}
