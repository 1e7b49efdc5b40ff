/*
 * Builds, clones and disposes a large layout inside an inner block, then checks through weak
 * pointers that a sample button and a sample clone were freed by the time the block ended.
 */
#include "model/widgets/WidgetTestKit.h"

#include "engine/container/Container.h"
#include "model/controls/factory/ControlModelCustomFactory.h"
#include "model/layouts/ApplicationLayoutModel.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ModelTest;
using namespace WidgetTest;

// Twenty widgets of a hundred controls, built, cloned and disposed. Under LeakSanitizer any node
// kept alive by a reference cycle fails the suite.
TEST(LayoutMemoryTest, ALargeLayoutIsReleasedAfterDisposal)
{
    engine::Container container;
    ControlModel::CustomFactory factory(container, nullptr);
    // Weak pointers observe without owning. They live outside the block so that they can be asked
    // after its strong pointers are gone.
    std::weak_ptr<ControlModel> someControl;
    std::weak_ptr<IWidget> someClone;
    {
        auto layout = std::make_shared<ApplicationLayoutModel>();
        for (int w = 0; w < 20; ++w) {
            auto widget = NewWidget("w" + std::to_string(w), static_cast<float>(w));
            widget->SetParent(layout);
            layout->AddChild(widget);
            AddAttribute(widget, PropertyType::General, AttributeType::Hidden, false);
            const auto main = factory.Create(ControlType::MainPanel, widget, widget, PVA::Control::Dynamic::ControlRole::None);
            main->SetUid(widget->Uid() + "-main");
            for (int p = 0; p < 9; ++p) {
                const auto panel = factory.Create(ControlType::Panel, widget, main, PVA::Control::Dynamic::ControlRole::None);
                panel->SetUid(widget->Uid() + "-p" + std::to_string(p));
                for (int b = 0; b < 10; ++b) {
                    const auto button = factory.Create(ControlType::Button, widget, panel, PVA::Control::Dynamic::ControlRole::None);
                    button->SetUid(panel->Uid() + "-b" + std::to_string(b));
                    AddAttribute(button, PropertyType::Text, AttributeType::Text, button->Uid());
                    // After the loops this is the last button made, w19-p8-b9.
                    someControl = button;
                }
            }
        }
        // One main panel, 9 panels and 9 * 10 buttons make 100.
        ASSERT_EQ(layout->Children().back()->GetAllControls().size(), 100u);
        layout->SortWidgets();
        // One widget is put in edit mode before cloning and disposal, so what editing holds has to
        // be released as well.
        layout->Children().front()->BeginEdit();
        std::vector<std::shared_ptr<IWidget>> clones;
        for (const auto& widget : layout->Children()) {
            clones.push_back(widget->Clone());
        }
        someClone = clones.back();
        layout->Dispose();
        // Disposing the layout does not dispose the clones, so they need their own calls before
        // the pointers are dropped.
        for (const auto& clone : clones) {
            clone->Dispose();
        }
    }
    EXPECT_TRUE(someControl.expired());
    EXPECT_TRUE(someClone.expired());
}
