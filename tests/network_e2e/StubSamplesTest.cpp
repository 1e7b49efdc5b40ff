// The composed app against the stand-in desktop on loopback, once per sample layout of the stub:
// every control of the sample is drawn in the cells its record gives, with the views of its kind,
// and the images arrive from the desktop's storage and from the widget's archive.
#include "StubSampleApp.h"

#include "engine/device/FakeDevice.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "engine/scene/text/Text.h"
#include "foundation/android/AndroidBridge.h"
#include "shell/ToastrController.h"
#include "foundation/utils/EnumText.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/controls/kinds/RadiobuttonModel.h"
#include "model/controls/kinds/ToggleModel.h"
#include "presentation/images/AssetDataFileManager.h"
#include "presentation/controlviews/ButtonView.h"
#include "presentation/controlviews/CheckboxView.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/controlviews/InputFieldView.h"
#include "presentation/controlviews/LabelView.h"
#include "presentation/rendering/LayoutRenderingService.h"
#include "presentation/controlviews/LineView.h"
#include "presentation/views/PanelView.h"
#include "presentation/controlviews/ProgressBarView.h"
#include "presentation/attributes/PropertyFacade.h"
#include "presentation/controlviews/RadioButtonGroupView.h"
#include "presentation/controlviews/SliderView.h"
#include "presentation/controls/SwitchFacade.h"
#include "presentation/controls/ToggleFacade.h"
#include "presentation/controlviews/SwitchView.h"
#include "presentation/controlviews/ToggleBarView.h"
#include "presentation/controlviews/ToggleSwitchView.h"
#include "presentation/controlviews/TrackPropertyView.h"
#include "presentation/controls/ValueTrackFacade.h"

#ifdef PVA_WITH_QT
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/ScreenCapture.h"
#include "engine/qt/text/QtTextBackend.h"
#include "support/PixelContrast.h"
#include "support/QtEnvironment.h"

#include <QImage>
#endif

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace StubSamplesTest {
namespace {

using namespace std::chrono_literals;
using PVA::Core::Models::ControlModel;
using PVA::Core::Models::ControlType;
using PVA::GUI::ControlView;

// One control of a sample as its record gives it: portrait cells, 1-based, in its parent's grid.
struct SampleControl {
    std::string uid;
    std::string type;
    std::string parent;
    std::string parentType;
    std::array<float, 2> position{};
    std::array<float, 2> size{};
    // Inside a compound control, which draws its parts in its own view.
    bool part = false;
    // The list's row template this control is or is inside, drawn once the list's items arrive;
    // empty outside a row.
    std::string rowUid;
};

bool IsCloneable(const nlohmann::json& node)
{
    for (const auto& property : node.value("Properties", nlohmann::json::array())) {
        for (const auto& attribute : property.value("Attributes", nlohmann::json::array())) {
            if (attribute.value("AttributeType", "") == "Cloneable" && attribute.at("AttributeValue").value("Value", false)) {
                return true;
            }
        }
    }
    return false;
}

void Collect(const nlohmann::json& node, const SampleControl* parent, std::vector<SampleControl>& out)
{
    static const std::set<std::string> compound{"Checkbox", "Radiobutton", "Stepper", "Toggle"};
    SampleControl control;
    control.uid = node.at("ControlUid");
    control.type = node.at("ControlType");
    if (parent) {
        control.parent = parent->uid;
        control.parentType = parent->type;
        control.part = parent->part || compound.contains(parent->type);
        control.rowUid = parent->rowUid;
    }
    if (control.rowUid.empty() && IsCloneable(node)) {
        control.rowUid = control.uid;
    }
    const auto& portrait = node.at("GridProps").at(1);
    if (portrait.contains("Position")) {
        control.position = {portrait["Position"][0].get<float>(), portrait["Position"][1].get<float>()};
    }
    control.size = {portrait["OuterSize"][0].get<float>(), portrait["OuterSize"][1].get<float>()};
    out.push_back(control);
    for (const auto& child : node.value("Children", nlohmann::json::array())) {
        Collect(child, &control, out);
    }
}

// The controls of the sample file's widget, main panel first.
std::vector<SampleControl> ControlsOf(const std::string& sample)
{
    const auto message = nlohmann::json::parse(pva_test::ReadWholeFile(std::string(PVW_STUB_DATA_DIR) + "/samples/" + sample + ".json"));
    const auto widget = nlohmann::json::parse(message.at("Layout").at("Widgets").at(0).at("Metadata").at(0).at("Json").get<std::string>());
    std::vector<SampleControl> controls;
    Collect(widget.at("Children").at(0), nullptr, controls);
    return controls;
}

// The view each kind is drawn with.
bool HasItsKindsView(const std::string& type, const ControlView* view)
{
    static const std::map<std::string, std::function<bool(const ControlView*)>> views{
        {"MainPanel", [](const ControlView* v) { return dynamic_cast<const PVA::GUI::PanelView*>(v); }},
        {"Panel", [](const ControlView* v) { return dynamic_cast<const PVA::GUI::PanelView*>(v); }},
        {"Tabs", [](const ControlView* v) { return dynamic_cast<const PVA::GUI::PanelView*>(v); }},
        {"Tab", [](const ControlView* v) { return dynamic_cast<const PVA::GUI::PanelView*>(v); }},
        {"Toggle", [](const ControlView* v) { return dynamic_cast<const PVA::GUI::PanelView*>(v); }},
        {"Stepper", [](const ControlView* v) { return dynamic_cast<const PVA::GUI::PanelView*>(v); }},
        {"KeyboardInputEmulator", [](const ControlView* v) { return dynamic_cast<const PVA::GUI::PanelView*>(v); }},
        {"TouchpadInputEmulator", [](const ControlView* v) { return v && typeid(*v) == typeid(ControlView); }},
        {"Button", [](const ControlView* v) { return dynamic_cast<const PVA::GUI::ButtonView*>(v); }},
        {"Label", [](const ControlView* v) { return v && typeid(*v) == typeid(PVA::GUI::LabelView); }},
        {"Checkbox", [](const ControlView* v) { return dynamic_cast<const PVA::GUI::CheckboxView*>(v); }},
        {"Radiobutton", [](const ControlView* v) { return dynamic_cast<const PVA::GUI::CheckboxView*>(v); }},
        {"Switch", [](const ControlView* v) { return dynamic_cast<const PVA::GUI::SwitchView*>(v); }},
        {"ToggleSwitch", [](const ControlView* v) { return dynamic_cast<const PVA::GUI::ToggleSwitchView*>(v); }},
        {"RadioButtonGroup", [](const ControlView* v) { return dynamic_cast<const PVA::GUI::RadioButtonGroupView*>(v); }},
        {"ToggleBar", [](const ControlView* v) { return dynamic_cast<const PVA::GUI::ToggleBarView*>(v); }},
        {"Slider", [](const ControlView* v) { return dynamic_cast<const PVA::GUI::SliderView*>(v); }},
        {"ProgressBar", [](const ControlView* v) { return v && typeid(*v) == typeid(PVA::GUI::ProgressBarView); }},
        {"InputField", [](const ControlView* v) { return dynamic_cast<const PVA::GUI::InputFieldView*>(v); }},
        {"Line", [](const ControlView* v) { return dynamic_cast<const PVA::GUI::LineView*>(v); }},
    };
    const auto it = views.find(type);
    return it != views.end() && it->second(view);
}

class StubSamplesTest : public pva_test::StubSampleApp, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        ComposedAppTest::SetUp();
        UsePhoneDisplay();
        Start(GetParam(), "pvw-stub-sample-requests.jsonl");
    }
    // World rectangle of a control's view: x0, y0, x1, y1 (y grows upwards).
    std::array<float, 4> Box(const SampleControl& control) const { return Box(control.type, control.uid); }
    std::array<float, 4> Box(const std::string& type, const std::string& uid) const
    {
        const auto corners = scene_.FindObject(type + "_" + uid)->Transform().GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
    std::shared_ptr<ControlModel> Model(const std::string& uid) const
    {
        const auto layout = container_->Resolve<PVA::GUI::LayoutRenderingService>().GetLayoutModel();
        for (const auto& widget : layout ? layout->Children() : decltype(layout->Children()){}) {
            if (auto found = std::dynamic_pointer_cast<ControlModel>(widget->FindChildByUID(uid))) {
                return found;
            }
        }
        return nullptr;
    }
    // The raster image shown on a control's target for that property, none while there is none.
    std::shared_ptr<const engine::Texture> ShownImage(const std::string& uid, PVA::Core::Models::PropertyType property) const
    {
        const auto model = Model(uid);
        const auto facade = model ? PVA::GUI::ControlFacade::Of(*model) : nullptr;
        const ControlView* view = facade ? facade->GetControlView() : nullptr;
        engine::SceneObject* target = view ? view->GetTargetObject(property, PVA::Core::Models::AttributeType::ImageSource) : nullptr;
        // A background's picture is the first image below the target.
        for (const auto* image : target ? target->GetComponentsInChildren<engine::Image>(true) : std::vector<engine::Image*>{}) {
            if (&image->Owner() != target) {
                return image->GetSprite() ? image->GetSprite()->texture : nullptr;
            }
        }
        return nullptr;
    }
    // The texts shown in sight under a control's view, in scene order.
    std::vector<std::string> ShownTexts(const std::string& type, const std::string& uid) const
    {
        std::vector<std::string> texts;
        const auto* object = scene_.FindObject(type + "_" + uid);
        for (const auto* text : object ? object->GetComponentsInChildren<engine::Text>() : std::vector<engine::Text*>{}) {
            if (text->Owner().ActiveInHierarchy() && !text->GetText().empty()) {
                texts.push_back(text->GetText());
            }
        }
        return texts;
    }
    // The group's radio buttons, top row first.
    std::vector<std::shared_ptr<PVA::Core::Models::RadiobuttonModel>> RadioButtons() const
    {
        std::vector<std::shared_ptr<PVA::Core::Models::RadiobuttonModel>> buttons;
        const auto group = Model("b1000008");
        for (const auto& child : group ? group->Children() : decltype(group->Children()){}) {
            if (auto radio = std::dynamic_pointer_cast<PVA::Core::Models::RadiobuttonModel>(child); radio && !radio->IsDisposed()) {
                buttons.push_back(std::move(radio));
            }
        }
        std::sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) { return a->Position().Value().y < b->Position().Value().y; });
        return buttons;
    }
    // A radio button's own mark: its centre in the world and how opaque it is.
    engine::SceneObject* Mark(const std::string& uid) const
    {
        const auto* object = scene_.FindObject("Radiobutton_" + uid);
        const auto* view = object ? object->GetComponent<PVA::GUI::CheckboxView>() : nullptr;
        const auto* mark = view ? view->Switch.Get() : nullptr;
        return mark ? mark->ForegroundProp.Get() : nullptr;
    }
    float MarkAlpha(const std::string& uid) const
    {
        const auto* mark = Mark(uid);
        const auto* graphic = mark ? mark->GetComponent<engine::Graphic>() : nullptr;
        return graphic && mark->ActiveInHierarchy() ? graphic->GetColor().a : -1;
    }
    engine::Vector2 MarkCentre(const std::string& uid) const
    {
        const auto corners = Mark(uid)->Transform().GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // The filled part of a slider's or progress bar's track as a share of the whole track.
    float FilledShare(const std::string& type, const std::string& uid) const
    {
        const auto* object = scene_.FindObject(type + "_" + uid);
        const auto* track = object ? object->GetComponentInChildren<PVA::GUI::TrackPropertyView>(true) : nullptr;
        const auto* background = track ? track->Background.Get() : nullptr;
        const auto* foreground = track ? track->Foreground.Get() : nullptr;
        if (!background || !foreground || background->Owner().Transform().GetRect().width <= 0) {
            return -1;
        }
        return foreground->Owner().Transform().GetRect().width / background->Owner().Transform().GetRect().width;
    }
    // Draws the screen to build/screenshots/sample-<name>.png; the images sample's two pictures
    // must show in their controls' middles.
    void SavePicture(const std::string& name)
    {
#ifdef PVA_WITH_QT
        engine::qt::SceneRenderer renderer{scene_};
        engine::qt::QtTextBackend text{PVA_FONT_DIR};
        text.AttachTo(renderer);
        renderer.Render();
        const QImage& shown = renderer.Image();
        const auto at = [&](engine::Vector2 p) { return shown.pixelColor(static_cast<int>(p.x), shown.height() - 1 - static_cast<int>(p.y)); };
        for (const auto& [centre, selected] : marks_) {
            EXPECT_EQ(at(centre).lightness() > 200, selected) << "a radio button's mark shows exactly when it is selected: " << at(centre).name().toStdString();
        }
        for (const auto& box : lit_) {
            bool caption = false;
            for (int y = static_cast<int>(box[1]); y < static_cast<int>(box[3]) && !caption; ++y) {
                for (int x = static_cast<int>(box[0]); x < static_cast<int>(box[2]) && !caption; ++x) {
                    caption = at({static_cast<float>(x), static_cast<float>(y)}).lightness() > 200;
                }
            }
            EXPECT_TRUE(caption) << "a caption is drawn in the box from " << box[0] << "," << box[1];
        }
        for (const auto& [from, to] : clearSpans_) {
            const QColor background = at(from);
            for (float x = from.x; x <= to.x; x += 1) {
                ASSERT_EQ(at({x, from.y}).name().toStdString(), background.name().toStdString()) << "a stray mark at x " << x;
            }
        }
        if (name == "images") {
            const QImage& image = renderer.Image();
            const auto middle = [&](const std::string& type, const std::string& uid) {
                const auto box = Box(type, uid);
                return image.pixelColor(static_cast<int>((box[0] + box[2]) / 2), image.height() - static_cast<int>((box[1] + box[3]) / 2));
            };
            const QColor disc = middle("Button", "b5000001");
            EXPECT_TRUE(disc.blue() > 200 && disc.red() < 60) << "the stored blue disc shows, not " << disc.name().toStdString();
            const QColor checks = middle("Panel", "b5000002");
            EXPECT_TRUE(checks.red() > 200 && checks.green() > 100) << "the archive's orange and white checks show, not " << checks.name().toStdString();
        }
        std::filesystem::create_directories(std::string(PVA_SOURCE_DIR) + "/build/screenshots");
        engine::qt::ScreenCapture capture(renderer);
        EXPECT_TRUE(capture.SavePng(std::string(PVA_SOURCE_DIR) + "/build/screenshots/sample-" + name + ".png"));
#else
        (void)name;
#endif
    }

    // Pixel checks of the picture: mark centres with whether the mark shows, and spans that
    // must be one colour.
    std::vector<std::pair<engine::Vector2, bool>> marks_;
    std::vector<std::pair<engine::Vector2, engine::Vector2>> clearSpans_;
    // Boxes that must show a caption.
    std::vector<std::array<float, 4>> lit_;
};

TEST_P(StubSamplesTest, EveryControlIsDrawnInItsCellsWithItsKindsView)
{
    const std::string sample = GetParam();
    ASSERT_TRUE(RunUntil([&] { return Drawn("sample-" + sample); })) << "the sample " << sample << " is drawn and reported";
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    scene_.ForceUpdateCanvases();

    const auto controls = ControlsOf(sample);
    const auto main = Model(controls.front().uid);
    ASSERT_TRUE(main);
    const float cell = main->CellSize().Value();
    ASSERT_GT(cell, 0);
    std::map<std::string, SampleControl> byUid;
    for (const auto& control : controls) {
        byUid[control.uid] = control;
    }
    for (const auto& control : controls) {
        SCOPED_TRACE(control.type + " " + control.uid);
        const auto model = Model(control.uid);
        ASSERT_TRUE(model) << "decoded";
        EXPECT_EQ(PVA::Core::Models::EnumText(model->GetControlType()), control.type);
        if (model->IsHidden() || !control.rowUid.empty()) {
            // A row shows once its list's items have come to its template, which on a loaded machine
            // can be before this point; the radio group's rows with their items are checked below.
            const auto rowTemplate = control.rowUid.empty() ? nullptr : Model(control.rowUid);
            if (model->IsHidden() || !rowTemplate || !rowTemplate->DynamicData()) {
                const auto* object = scene_.FindObject(control.type + "_" + control.uid);
                EXPECT_FALSE(object && object->ActiveInHierarchy() && !object->InOffstage())
                    << "a hidden control, or a row without items, is out of sight";
            }
            continue;
        }
        const auto facade = PVA::GUI::ControlFacade::Of(*model);
        ASSERT_TRUE(facade) << "has a facade";
        EXPECT_TRUE(HasItsKindsView(control.type, facade->GetControlView())) << "drawn with its kind's view";
        // Groups place their own items; everything else keeps the cells of its record.
        static const std::set<std::string> placing{"Tabs", "ToggleBar", "RadioButtonGroup"};
        if (control.part) {
            continue;
        }
        const bool placedByParent = placing.contains(control.parentType);
        if (!control.parent.empty() && !placedByParent) {
            EXPECT_FLOAT_EQ(model->Position().Value().x, control.position[0]);
            EXPECT_FLOAT_EQ(model->Position().Value().y, control.position[1]);
            EXPECT_FLOAT_EQ(model->OuterSize().Value().width, control.size[0]);
            EXPECT_FLOAT_EQ(model->OuterSize().Value().height, control.size[1]);
        }
        const auto* object = scene_.FindObject(control.type + "_" + control.uid);
        ASSERT_TRUE(object) << "its view is in the scene";
        EXPECT_TRUE(object->ActiveInHierarchy()) << "a shown control is in sight";
        const auto box = Box(control);
        EXPECT_NEAR(box[2] - box[0], model->OuterSize().Value().width * cell, 1) << "width";
        EXPECT_NEAR(box[3] - box[1], model->OuterSize().Value().height * cell, 1) << "height";
        if (control.parent.empty()) {
            continue;
        }
        const auto parent = Box(byUid.at(control.parent));
        EXPECT_NEAR(box[0], parent[0] + (model->Position().Value().x - 1) * cell, 1) << "column";
        EXPECT_NEAR(box[3], parent[3] - (model->Position().Value().y - 1) * cell, 1) << "row";
    }
    if (sample == "images") {
        using PVA::Core::Models::PropertyType;
        EXPECT_TRUE(RunUntil([&] { return ShownImage("b5000001", PropertyType::Background) && ShownImage("b5000002", PropertyType::Background); }))
            << "storage requests " << stub_->CountOf(Message::ClientToServer_StorageItemRequest);
        const auto storage = ShownImage("b5000001", PropertyType::Background);
        const auto archive = ShownImage("b5000002", PropertyType::Background);
        ASSERT_TRUE(storage && archive);
        EXPECT_EQ(storage->width, 64);
        EXPECT_EQ(archive->width, 64);
        EXPECT_NE(storage->rgba, archive->rgba) << "two different pictures";
    }
    if (sample == "values") {
        // The sample writes the values into the Track property; the catalogue must keep them there.
        struct Shown {
            const char* type;
            const char* uid;
            int value;
        };
        for (const auto& c : {Shown{"Slider", "b2000002", 30}, Shown{"ProgressBar", "b2000003", 70}}) {
            SCOPED_TRACE(c.type);
            const auto model = Model(c.uid);
            const auto* facade = model ? dynamic_cast<const PVA::GUI::ValueTrackFacade*>(PVA::GUI::ControlFacade::Of(*model).get()) : nullptr;
            ASSERT_TRUE(facade);
            EXPECT_EQ(facade->ModelValue(), c.value);
            EXPECT_FLOAT_EQ(facade->ModelRange().Max, 100.0F);
            const float expected = static_cast<float>(c.value) / 100.0F;
            EXPECT_TRUE(RunUntil([&] { return std::abs(FilledShare(c.type, c.uid) - expected) < 0.02F; }))
                << "filled share " << FilledShare(c.type, c.uid);
        }
    }
    if (sample == "values") {
        // The stepper is drawn as its parts: the minus button, its value and the plus button.
        EXPECT_EQ(ShownTexts("Stepper", "b2000004"), (std::vector<std::string>{"-", "0", "+"}));
        for (const auto& [type, uid] : {std::pair{"Button", "b2000007"}, std::pair{"Label", "b2000008"}, std::pair{"Button", "b2000009"}}) {
            lit_.push_back(Box(type, uid));
        }
    }
    // The widgets sample opens on the toggles widget: its picture too waits for the group's rows.
    if (sample == "toggles" || sample == "widgets") {
        // The toggle's caption is its Label part.
        EXPECT_EQ(ShownTexts("Toggle", "b1000002"), std::vector<std::string>{"Toggle"});
        // The master keeps its cloneable mark and its own caption property through the catalogue, and
        // the group its caption list: what the rebuild hands to the dynamic controls.
        const auto master = Model("b1000009");
        ASSERT_TRUE(master);
        EXPECT_TRUE(master->IsCloneable());
        EXPECT_EQ(master->ControlRole(), PVA::Control::Dynamic::ControlRole::Master);
        EXPECT_TRUE(master->GetPropertyEditable(PVA::Core::Models::PropertyType::Text));
        const auto group = Model("b1000008")->GetProperty(PVA::Core::Models::PropertyType::Group);
        const auto captions = group ? group->GetAttribute(PVA::Core::Models::AttributeType::Text) : nullptr;
        ASSERT_TRUE(captions);
        EXPECT_EQ(captions->GetValue()->Value.ToString(), "[\"Low\",\"Mid\",\"High\"]");
        // One radio button per caption, row under row in the group, each showing its caption; the
        // stored choice "2" is the one selected.
        // Each button's switch part is linked to it a moment after its parts are attached.
        const auto linked = [](const std::shared_ptr<PVA::Core::Models::RadiobuttonModel>& radio) {
            const auto part = radio->GetSwitch();
            const auto facade = part ? std::dynamic_pointer_cast<PVA::GUI::SwitchFacade>(part->Facade()) : nullptr;
            return facade && facade->ToggleParent();
        };
        ASSERT_TRUE(RunUntil([&] {
            const auto radios = RadioButtons();
            return radios.size() == 3 && radios[1]->IsSelected() && std::all_of(radios.begin(), radios.end(), linked) &&
                   std::abs(MarkAlpha(radios[1]->Uid()) - 1) < 0.01F && MarkAlpha(radios[0]->Uid()) < 0.01F;
        }))
            << RadioButtons().size() << " radio buttons";
        scene_.ForceUpdateCanvases();
        const auto groupBox = Box("RadioButtonGroup", "b1000008");
        const std::vector<std::string> expected{"Low", "Mid", "High"};
        const auto radios = RadioButtons();
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(expected[i]);
            const auto& radio = radios[i];
            EXPECT_EQ(ShownTexts("Radiobutton", radio->Uid()), std::vector<std::string>{expected[i]});
            EXPECT_EQ(radio->IsSelected(), i == 1);
            const auto box = Box("Radiobutton", radio->Uid());
            EXPECT_NEAR(box[3], groupBox[3] - static_cast<float>(i) * cell, 1) << "its row of the group";
            EXPECT_NEAR(box[3] - box[1], cell, 1);
            marks_.push_back({MarkCentre(radio->Uid()), i == 1});
        }
        // The captions keep their whole text once the wrap rules have run.
        Frame(PVA::GUI::PropertyFacade::WrapDelay);
        Frame();
        Frame();
        EXPECT_EQ(ShownTexts("Toggle", "b1000002"), std::vector<std::string>{"Toggle"});
        EXPECT_EQ(ShownTexts("Checkbox", "b1000003"), std::vector<std::string>{"Check"});
        // The switch part inside the checkbox leaves its state to the checkbox's box: where the
        // part sits (a point, as it has no cells) only the checkbox's background shows.
        const auto part = Box("Switch", "b1000005");
        const float partX = (part[0] + part[2]) / 2;
        const float partY = (part[1] + part[3]) / 2;
        clearSpans_.push_back({{partX - 7, partY}, {partX, partY}});
    }
    SavePicture(sample);
}

INSTANTIATE_TEST_SUITE_P(Samples, StubSamplesTest, ::testing::ValuesIn(pva_test::StubSampleApp::Samples()), [](const auto& info) { return info.param; });

#ifdef PVA_WITH_QT
// One tap (or a held press) on a control of a sample, and what must change: the control's state,
// within the frame of the tap, and the pixels of its box (its group's for choices among siblings)
// and none outside it.
struct TapCase {
    const char* name;
    const char* sample;
    // Where the finger goes: a control's type and uid (a radio row by its place in the group).
    std::string type;
    std::string uid;
    int radioRow = -1;
    // The control whose box holds every changed pixel.
    std::string boxType;
    std::string boxUid;
    // Held: the pressed look shows while the finger stays down and goes when it lifts.
    bool hold = false;
};

const std::vector<TapCase>& TapCases()
{
    static const std::vector<TapCase> cases{
        {"toggle-switch", "toggles", "ToggleSwitch", "b1000007", -1, "ToggleSwitch", "b1000007"},
        {"checkbox", "toggles", "Checkbox", "b1000003", -1, "Checkbox", "b1000003"},
        {"radio", "toggles", "", "", 0, "RadioButtonGroup", "b1000008"},
        {"toggle", "toggles", "Toggle", "b1000002", -1, "Toggle", "b1000002"},
        {"button-held", "toggles", "Button", "b1000001", -1, "Button", "b1000001", true},
        {"second-tab", "panels", "Button", "b3000003", -1, "Tabs", "b3000001"},
        {"toggle-bar", "panels", "Button", "b300000a", -1, "ToggleBar", "b3000008"},
    };
    return cases;
}

// The samples with a toggling control, each once.
std::vector<std::string> TapSamples()
{
    std::set<std::string> samples;
    for (const auto& c : TapCases()) {
        samples.insert(c.sample);
    }
    return {samples.begin(), samples.end()};
}

// At a phone's density: the pictures before and after each tap go with the samples' own.
class StubSamplesTapTest : public StubSamplesTest {
protected:
    void SetUp() override
    {
        ComposedAppTest::SetUp();
        UsePhoneDisplay();
        Start(GetParam(), "pvw-stub-tap-requests.jsonl");
    }
    // The drawn screen once nothing moves any more (toasts, fades, tweens and the delayed wrap
    // rules have run): two pictures a wrap delay apart are the same.
    QImage Settled()
    {
        QImage last = Render();
        for (int i = 0; i < 20; ++i) {
            Frame(PVA::GUI::PropertyFacade::WrapDelay + std::chrono::milliseconds(100));
            QImage next = Render();
            if (next == last) {
                return next;
            }
            last = std::move(next);
        }
        ADD_FAILURE() << "the screen never settles";
        return last;
    }
    QImage Render() { return pva_test::RenderScene(scene_); }
    // The state as a person reads it: the shown captions, marks, pages and selections.
    std::string State() const
    {
        const auto radios = RadioButtons();
        std::string state;
        for (std::size_t i = 0; i < radios.size(); ++i) {
            state += radios[i]->IsSelected() ? "radio" + std::to_string(i) + " " : "";
        }
        for (const auto& uid : {"b1000003"}) {
            const auto* toggle = dynamic_cast<const PVA::Core::Models::ToggleModel*>(Model(uid).get());
            state += toggle && toggle->GetSwitchState() == PVA::GUI::InteractableComponentStateType::Selected ? "checked " : "";
        }
        if (const auto toggle = Model("b1000002")) {
            const auto* facade = dynamic_cast<const PVA::GUI::ToggleFacade*>(PVA::GUI::ControlFacade::Of(*toggle).get());
            state += facade && facade->ShowsSelected() ? "toggle-on " : "";
        }
        for (const auto& text : ShownTexts("ToggleSwitch", "b1000007")) {
            state += text + " ";
        }
        for (const auto& tab : {"b3000004", "b3000006"}) {
            const auto* object = scene_.FindObject(std::string("Tab_") + tab);
            state += object && object->ActiveInHierarchy() && !object->InOffstage() ? std::string("page ") + tab + " " : "";
        }
        for (const auto& button : {"b3000009", "b300000a", "b300000b"}) {
            const auto model = Model(button);
            const auto property = model ? model->GetProperty(PVA::Core::Models::PropertyType::Background) : nullptr;
            const auto color = property ? property->GetAttribute(PVA::Core::Models::AttributeType::Color) : nullptr;
            const auto value = color ? color->GetValue()->Value.As<engine::Color>() : std::nullopt;
            state += value && value->a > 0.999F ? std::string("bar ") + button + " " : "";
        }
        return state;
    }
    std::array<float, 4> TappedBox(const TapCase& c) const
    {
        return c.radioRow >= 0 ? Box("Radiobutton", RadioButtons().at(static_cast<std::size_t>(c.radioRow))->Uid()) : Box(c.type, c.uid);
    }
};

// Pixels that differ, inside the box and outside it (box in world units, y up).
std::pair<int, int> Changed(const QImage& before, const QImage& after, const std::array<float, 4>& box)
{
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < before.height(); ++y) {
        const float worldY = static_cast<float>(before.height() - 1 - y);
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y)) {
                continue;
            }
            const bool in = x >= box[0] - 1 && x <= box[2] + 1 && worldY >= box[1] - 1 && worldY <= box[3] + 1;
            ++(in ? inside : outside);
        }
    }
    return {inside, outside};
}

TEST_P(StubSamplesTapTest, ATapOnEachTogglingKindChangesItsStateAndOnlyItsOwnPixels)
{
    const std::string sample = GetParam();
    ASSERT_TRUE(RunUntil([&] { return Drawn("sample-" + sample); }));
    // A toast timing out during a tap would change pixels outside the control: wait until none shows.
    ASSERT_TRUE(RunUntil([&] { return container_->Resolve<PVA::GUI::ToastrController>().ActiveToasts().empty(); }));
    if (sample == "toggles") {
        ASSERT_TRUE(RunUntil([&] { return RadioButtons().size() == 3 && MarkAlpha(RadioButtons()[1]->Uid()) > 0.99F; }));
    }
    for (const auto& c : TapCases()) {
        if (c.sample != sample) {
            continue;
        }
        SCOPED_TRACE(c.name);
        const QImage before = Settled();
        EXPECT_TRUE(before.save(QString::fromStdString((PhonePictures() / ("sample-" + sample + "-before-" + c.name + ".png")).string())));
        const std::string was = State();
        const auto tapped = TappedBox(c);
        const engine::Vector2 finger{(tapped[0] + tapped[2]) / 2, (tapped[1] + tapped[3]) / 2};
        const auto box = Box(c.boxType, c.boxUid);
        scene_.PointerDown(0, finger);
        Frame();
        if (c.hold) {
            Frame(std::chrono::milliseconds(150));
            const auto [inside, outside] = Changed(before, Render(), box);
            EXPECT_GT(inside, 100) << "the held button shows it is pressed";
            EXPECT_EQ(outside, 0) << "nothing of the press shows outside the button";
            scene_.PointerUp(0, finger);
            const QImage lifted = Settled();
            const auto [left, stray] = Changed(before, lifted, box);
            EXPECT_EQ(left, 0) << "the pressed look goes when the finger lifts";
            EXPECT_EQ(stray, 0);
            continue;
        }
        scene_.PointerUp(0, finger);
        Frame();
        EXPECT_NE(State(), was) << "the state changes within the frame of the tap";
        const QImage after = Settled();
        const auto [inside, outside] = Changed(before, after, box);
        EXPECT_GT(inside, 100) << "what is drawn changes: " << was << "-> " << State();
        EXPECT_EQ(outside, 0) << "and nothing outside the control";
        EXPECT_TRUE(after.save(QString::fromStdString((PhonePictures() / ("sample-" + sample + "-tap-" + c.name + ".png")).string())));
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, StubSamplesTapTest, ::testing::ValuesIn(TapSamples()), [](const auto& info) { return info.param; });

// A caption that is a Label part of its control (the toggle's, the checkbox's), as the picture shows
// it: the label lies in its control, and its letters' ink spans most of the font's height there
// (a label without cells showed only the foot of its letters, a row of dots).
struct CaptionCase {
    const char* text;
    const char* label;
    const char* controlType;
    const char* control;
};

class StubSampleCaptionsTest : public StubSamplesTapTest {};

TEST_P(StubSampleCaptionsTest, EachCaptionPartIsDrawnWholeInsideItsControl)
{
    ASSERT_TRUE(RunUntil([&] { return Drawn("sample-" + GetParam()); }));
    ASSERT_TRUE(RunUntil([&] { return container_->Resolve<PVA::GUI::ToastrController>().ActiveToasts().empty(); }));
    const CaptionCase cases[] = {
        {"Toggle", "b100000b", "Toggle", "b1000002"},
        {"Check", "b1000006", "Checkbox", "b1000003"},
    };
    const QImage picture = Settled();
    EXPECT_TRUE(picture.save(QString::fromStdString((PhonePictures() / ("sample-" + GetParam() + "-captions.png")).string())));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto* object = scene_.FindObject(std::string("Label_") + c.label);
        const auto* text = object ? object->GetComponentInChildren<engine::Text>() : nullptr;
        ASSERT_TRUE(text);
        EXPECT_EQ(text->GetText(), c.text);
        const float font = text->Layout().fontSizeUsed;
        ASSERT_GT(font, 0);
        const auto label = Box("Label", c.label);
        const auto control = Box(c.controlType, c.control);
        EXPECT_TRUE(label[0] >= control[0] - 1 && label[2] <= control[2] + 1 && label[1] >= control[1] - 1 && label[3] <= control[3] + 1)
            << "the label lies in its control";
        EXPECT_GE(label[3] - label[1], font) << "the label is as tall as its letters";
        // The caption's ink: its light pixels inside both the label and the control, by rows.
        int top = -1;
        int bottom = -1;
        for (int y = static_cast<int>(std::max(label[1], control[1])); y < static_cast<int>(std::min(label[3], control[3])); ++y) {
            for (int x = static_cast<int>(std::max(label[0], control[0])); x < static_cast<int>(std::min(label[2], control[2])); ++x) {
                if (picture.pixelColor(x, picture.height() - 1 - y).lightness() > 200) {
                    top = std::max(top, y);
                    bottom = bottom < 0 ? y : std::min(bottom, y);
                    break;
                }
            }
        }
        EXPECT_GE(top - bottom + 1, 0.6F * font) << "the letters' ink spans rows " << bottom << " to " << top << " of a " << font << " px font";
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, StubSampleCaptionsTest, ::testing::Values(std::string("toggles"), std::string("widgets")),
                         [](const auto& info) { return info.param; });

// The values sample's text field and line, drawn by the app from the desktop's layout, keep
// within the widget's drawn panel: beside the panel's ground, on the field's and the line's rows,
// the page shows as it does beside the label above them.
class StubSampleEdgesTest : public StubSamplesTapTest {};

TEST_P(StubSampleEdgesTest, TheTextFieldAndTheLineKeepInsideTheWidgetsPanel)
{
    ASSERT_TRUE(RunUntil([&] { return Drawn("sample-values"); }));
    ASSERT_TRUE(RunUntil([&] { return container_->Resolve<PVA::GUI::ToastrController>().ActiveToasts().empty(); }));
    const QImage picture = Settled();
    EXPECT_TRUE(picture.save(QString::fromStdString((PhonePictures() / "sample-values-edges.png").string())));
    const auto* panel = scene_.FindObject("MainPanel_b2000000")->GetComponent<ControlView>();
    ASSERT_NE(panel, nullptr);
    const auto ground = panel->BackgroundProp.Get()->Transform().GetWorldCorners();
    const auto pixel = [&picture](float x, float y) { return picture.pixelColor(static_cast<int>(x), picture.height() - 1 - static_cast<int>(y)); };
    const auto middle = [this](const char* type, const char* uid) {
        const auto box = Box(type, uid);
        return (box[1] + box[3]) / 2;
    };
    const float reference = middle("Label", "b2000001");
    const struct {
        const char* name;
        float y;
    } rows[] = {
        {"the text field's ground", Box("InputField", "b2000005")[3] - 8},
        {"the text field's middle", middle("InputField", "b2000005")},
        {"the line", middle("Line", "b2000006")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // From the panel's drawn edge outwards, the width the field and the line stood past it.
        for (float out = 1; out <= 6; ++out) {
            for (const float x : {ground[0].x - out, ground[2].x + out}) {
                EXPECT_LT(pva_test::Contrast(pixel(x, row.y), pixel(x, reference)), 1.05)
                    << "at x " << x << ", " << out << " px past the panel's side";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Values, StubSampleEdgesTest, ::testing::Values(std::string("values")), [](const auto& info) { return info.param; });

// The tabs of the panels sample, whose buttons the desktop sends alike.
class StubSampleTabsTest : public StubSamplesTapTest {
protected:
    // How the button's top edge stands out from the button: a strip from a little above the
    // edge into the button, clear of its caption and its corners.
    double EdgeContrast(const QImage& picture, const std::string& uid) const
    {
        const auto box = Box("Button", uid);
        const float inset = (box[2] - box[0]) * 0.2F;
        return pva_test::ContrastInBox(picture, box[0] + inset, box[3] - 16, box[2] - inset, box[3] + 4);
    }
    // How the button's top-left corner pixel stands out from its framed top edge, a little in from
    // the edge: about 1 when the frame runs square into the corner, more when it bends round it as
    // the button's rounded background does.
    double CornerAgainstEdge(const QImage& picture, const std::string& uid) const
    {
        const auto box = Box("Button", uid);
        const auto pixel = [&picture](float x, float y) { return QColor(picture.pixel(static_cast<int>(x), picture.height() - 1 - static_cast<int>(y))); };
        return pva_test::Contrast(pixel(box[0] + 1, box[3] - 2), pixel((box[0] + box[2]) / 2, box[3] - 2));
    }
};

// The chosen tab is framed at least 3:1 against its button, round at its corners as the button
// is, and the other tab is not framed, from the first draw, when the desktop sent both buttons
// alike, and after a finger chose the other tab.
TEST_P(StubSampleTabsTest, OnlyTheChosenTabIsFramedFromTheFirstDrawAndAfterATap)
{
    ASSERT_TRUE(RunUntil([&] { return Drawn("sample-panels"); }));
    ASSERT_TRUE(RunUntil([&] { return container_->Resolve<PVA::GUI::ToastrController>().ActiveToasts().empty(); }));
    const struct {
        const char* moment;
        const char* tap; // the tab button a finger chooses first, or none
        const char* chosen;
        const char* other;
    } moments[] = {
        {"first-draw", nullptr, "b3000002", "b3000003"},
        {"after-tap", "b3000003", "b3000003", "b3000002"},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(m.moment);
        if (m.tap) {
            const auto box = Box("Button", m.tap);
            const engine::Vector2 finger{(box[0] + box[2]) / 2, (box[1] + box[3]) / 2};
            scene_.PointerDown(0, finger);
            Frame();
            scene_.PointerUp(0, finger);
        }
        const QImage picture = Settled();
        EXPECT_TRUE(picture.save(QString::fromStdString((PhonePictures() / (std::string("sample-panels-tabs-") + m.moment + ".png")).string())));
        EXPECT_GE(EdgeContrast(picture, m.chosen), 3.0) << "the chosen tab " << m.chosen << " is framed";
        EXPECT_LT(EdgeContrast(picture, m.other), 3.0) << "the other tab " << m.other << " is not";
        EXPECT_GE(CornerAgainstEdge(picture, m.chosen), 1.5) << "the chosen tab's frame follows its round corner";
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, StubSampleTabsTest, ::testing::Values(std::string("panels")), [](const auto& info) { return info.param; });
#endif


} // namespace
} // namespace StubSamplesTest
