import QtQuick 2.15
import QtTest 1.2
import Tervane.Worksurface 1.0

// A rotary indicator driven by the master section's side rotary of a software surface.
Item {
    id: scene

    width: 400
    height: 400

    TestCase {
        id: testCase

        name: "ControlsSideRotary"
        when: windowShown

        SignalSpy {
            id: primarySpy
            signalName: "primaryControlChanged"
        }

        SignalSpy {
            id: secondarySpy
            signalName: "secondaryControlChanged"
        }

        SignalSpy {
            id: pressedSpy
            signalName: "rotaryPressed"
        }

        SignalSpy {
            id: releasedSpy
            signalName: "rotaryReleased"
        }

        Component {
            id: sideRotary
            RotaryControl {
                connection: Surface.connection
                sectionIndex: Surface.masterSectionIndex
                index: 2
                type: RotaryBinding.SideRotary
            }
        }

        Component {
            id: sections
            Item {
                SectionControl {
                    connection: Surface.connection
                    sectionIndex: 0
                }
                SectionControl {
                    connection: Surface.connection
                    sectionIndex: 1
                }
            }
        }

        function initTestCase() {
            Surface.settings.type = SurfaceSettings.Software
            Surface.settings.mode = SurfaceSettings.Zorlo
            Surface.connect()
            createTemporaryObject(sections, testCase)
            // The sections answer their first pings once their links are up.
            tryCompare(Surface.section(0), "temperature", 20, 10000)
            tryCompare(Surface.section(1), "temperature", 20, 10000)
        }

        function test_surfacePressTogglesAndTurnsFollow() {
            const component = Qt.createComponent("qrc:/RotaryIndicator.qml")
            compare(component.status, Component.Ready, component.errorString())
            const indicator = createTemporaryObject(component, scene, {active: true, rotaryIndex: 2,
                                                                       pressTogglesPrimaryAndSecondary: true,
                                                                       secondaryEnabled: true})
            for (const spy of [primarySpy, secondarySpy, pressedSpy, releasedSpy]) {
                spy.target = indicator
                spy.clear()
            }
            const control = createTemporaryObject(sideRotary, testCase)
            control.rotate(3)
            tryCompare(primarySpy, "count", 1, 5000)
            compare(primarySpy.signalArguments[0][0], 3)
            control.pressed = true
            tryCompare(pressedSpy, "count", 1, 5000)
            verify(indicator.controllingSecondary)
            control.pressed = false
            tryCompare(releasedSpy, "count", 1, 5000)
            control.rotate(-2)
            tryCompare(secondarySpy, "count", 1, 5000)
            compare(secondarySpy.signalArguments[0][0], -2)
            compare(primarySpy.count, 1)
        }
    }
}
