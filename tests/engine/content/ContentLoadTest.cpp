/*
 * Small content files are written to a temporary asset folder and loaded through the real loaders,
 * and the tests check either the objects that come out or the text of the error. Template::Load
 * reads and checks a file, Instantiate builds objects from the result, and SceneLoader lets the
 * engine do both for a scene. Loaded templates are cached, so a test that rewrites a file under
 * the same name clears the cache first. Many failures show up as a null or false result with the
 * reason in the log, so the log is drained to look at the newest line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClips.h"
#include "engine/content/AssetTypes.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentError.h"
#include "engine/content/RefTraits.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"

namespace eng {
namespace {

// A component with a field for each kind of value the tests load from JSON. Its members are public
// so that a test can compare them directly with what the file said.
class AllFields : public Component {
  ENG_COMPONENT(AllFields)
 public:
  int _count = 0;
  float _speed = 0;
  bool _flag = false;
  std::string _label;
  Vec2 _offset;
  Vec3 _point;
  std::vector<int> _table;
  std::vector<std::string> _names;
  LocText _caption;
  // Written in JSON as a path from the root of the template, not from the object that holds the
  // component: "Body/Eye" in Thing gives Thing/Body/Eye. In a scene the path starts with a top
  // object, as in "Root/Kid".
  Handle<GameObject> _target;
  // JSON names the object here as well, and the reference ends at the AllFields component on it.
  Ref<AllFields> _peer;
  std::vector<Handle<GameObject>> _slots;
  // Names another template or the very file it stands in. It is a reference for later use, not an
  // include, so a template may point to itself.
  TemplateRef _spawn;
  // Sprites and sounds are looked up while the template loads, so a name without a file rejects
  // the whole template.
  SpriteRef _icon;
  SoundRef _hit;
  Color _tint;
  int Sum(int a) { return a + _count; }

 private:
  // The names given here are the keys in content files and also what FindField looks for. A member
  // left out would be reported as an unknown field.
  static void Reflect(TypeBuilder<AllFields>& t) {
    t.field("_count", &AllFields::_count)
        .field("_speed", &AllFields::_speed)
        .field("_flag", &AllFields::_flag)
        .field("_label", &AllFields::_label)
        .field("_offset", &AllFields::_offset)
        .field("_point", &AllFields::_point)
        .field("_table", &AllFields::_table)
        .field("_names", &AllFields::_names)
        .field("_caption", &AllFields::_caption)
        .field("_target", &AllFields::_target)
        .field("_peer", &AllFields::_peer)
        .field("_slots", &AllFields::_slots)
        .field("_spawn", &AllFields::_spawn)
        .field("_icon", &AllFields::_icon)
        .field("_hit", &AllFields::_hit)
        .field("_tint", &AllFields::_tint)
        .op("Sum", &AllFields::Sum);
  }
};
// Makes the type known by its name, which is how "type": "AllFields" in a file finds it.
ENG_REGISTER(AllFields)

class ContentLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / ("grumo-content-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "sprites/Tool");
    std::filesystem::create_directories(root / "sounds");
    // These two files exist because references are checked on loading; without them _icon and _hit
    // in the first test would reject the template.
    Write("sprites/Tool/UI_Tool_3.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>");
    Write("sounds/stoneHit.json", "{}");
    saved = Assets::Root();
    Assets::SetRoot(root);
    // The cache outlives a test, and the tests reuse names such as templates/Dot and templates/Bad
    // with other contents.
    Template::ClearCache();
    Log::SetEcho(false);
    Log::Drain();
  }
  void TearDown() override {
    // Done before the old root returns, so no template from the temporary folder is handed out
    // under it.
    Template::ClearCache();
    Assets::SetRoot(saved);
    std::filesystem::remove_all(root);
  }
  void Write(const std::string& rel, const std::string& text) {
    std::filesystem::create_directories((root / rel).parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the next line loads it.
    std::ofstream(root / rel) << text;
  }
  std::filesystem::path root, saved;
  Engine engine;
};

TEST_F(ContentLoadTest, EveryFieldTypeLoadsFromJson) {
  Write("templates/Dot.json", R"({"name": "Dot", "tag": "Bullet"})");
  Write("templates/Thing.json", R"({
    "name": "Thing", "tag": "Grumo",
    "transform": {"position": [1.5, -2], "rotation": 30, "scale": 2},
    "components": [{"type": "AllFields", "_count": 7, "_speed": 2.5, "_flag": true, "_label": "hi",
      "_offset": [1, 2], "_point": [1, 2, 3], "_table": [3, 4, 5], "_names": ["a", "b"],
      "_caption": ["안녕", "Hello"], "_target": "Body/Eye", "_peer": "Body", "_slots": ["Body", "Body/Eye"],
      "_spawn": "templates/Dot", "_icon": "Tool/UI_Tool_3", "_hit": "stoneHit", "_tint": "#ff000080"}],
    "children": [{"name": "Body", "components": [{"type": "AllFields", "_count": 1}],
                  "children": [{"name": "Eye", "active": false}]}]
  })");
  auto tpl = Template::Load("templates/Thing");
  ASSERT_TRUE(tpl) << (Log::History().empty() ? "" : Log::History().back());
  // Position and rotation given here replace those of the file, [1.5, -2] and 30. The scale of 2
  // is kept, as the checks further down show.
  GameObject* o = Instantiate(tpl.get(), {4, 5}, 90);
  ASSERT_TRUE(o);
  auto* f = o->GetComponent<AllFields>();
  EXPECT_EQ(f->_count, 7);
  EXPECT_FLOAT_EQ(f->_speed, 2.5f);
  EXPECT_TRUE(f->_flag);
  EXPECT_EQ(f->_label, "hi");
  EXPECT_EQ(f->_offset, Vec2(1, 2));
  EXPECT_EQ(f->_point, Vec3(1, 2, 3));
  EXPECT_EQ(f->_table, (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(f->_names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(f->_caption.Get(0), "안녕");
  EXPECT_EQ(f->_caption.Get(1), "Hello");
  ASSERT_TRUE(f->_target.get());
  EXPECT_EQ(f->_target->Path(), "Thing/Body/Eye");
  // Eye is inactive, which must not keep a reference from finding it.
  EXPECT_FALSE(f->_target->activeSelf());
  ASSERT_TRUE(f->_peer.get());
  // The value 1 belongs to the component on Body. The one that holds the reference has 7.
  EXPECT_EQ(f->_peer->_count, 1);
  ASSERT_EQ(f->_slots.size(), 2u);
  EXPECT_EQ(f->_slots[1].get(), f->_target.get());
  ASSERT_TRUE(f->_spawn.tpl);
  EXPECT_EQ(f->_icon.path, "Tool/UI_Tool_3");
  EXPECT_EQ(f->_hit.name, "stoneHit");
  // The fourth pair of digits is the alpha: hex 80 is 128, about 0.502 of full.
  EXPECT_NEAR(f->_tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(o->tag, "Grumo");
  EXPECT_EQ(o->transform().position(), Vec2(4, 5)) << "Instantiate places the copy";
  EXPECT_FLOAT_EQ(o->transform().rotation(), 90);
  // The file gives one number for the scale, and it applies to both axes.
  EXPECT_EQ(o->transform().localScale(), Vec2(2, 2));

  // The same table serves reflection: read and write by name.
  const FieldInfo* table = f->Type().FindField("_table");
  EXPECT_EQ(FormatValue(table->get(*f)), "[3, 4, 5]");
  EXPECT_EQ(FormatValue(f->Type().FindField("_target")->get(*f)), "Thing/Body/Eye");
  // A whole number is accepted for a float field, while a text for an int field is refused below
  // with false.
  EXPECT_TRUE(f->Type().FindField("_speed")->set(*f, Value(4)));
  EXPECT_FLOAT_EQ(f->_speed, 4.0f);
  EXPECT_FALSE(f->Type().FindField("_count")->set(*f, Value("seven")));

  // Paths are resolved anew for each copy. Sharing them would let one copy act on the parts of
  // another.
  GameObject* second = Instantiate(tpl.get(), {0, 0});
  EXPECT_NE(second->GetComponent<AllFields>()->_target.get(), f->_target.get()) << "copies refer to their own parts";
}

TEST_F(ContentLoadTest, NestedTemplatesMergeOverridesAndMayReferToThemselves) {
  // _spawn names its own file. This must not count as a file that includes itself, which is an
  // error for children.
  Write("templates/Grumo.json", R"({"name": "Grumo", "components": [{"type": "AllFields", "_count": 3,
                                    "_spawn": "templates/Grumo"}]})");
  // The first child renames, moves and changes its instance, the second takes the template as it
  // is. Having both in one file shows that a change stays with its own instance.
  Write("templates/Stage.json", R"({"name": "Stage", "children": [
      {"template": "templates/Grumo", "name": "G1", "transform": {"position": [2, 0]},
       "components": [{"type": "AllFields", "_count": 9}]},
      {"template": "templates/Grumo"}]})");
  auto tpl = Template::Load("templates/Stage");
  ASSERT_TRUE(tpl);
  GameObject* s = Instantiate(tpl.get(), {0, 0});
  GameObject* g1 = s->transform().Find("G1")->gameObject();
  EXPECT_EQ(g1->GetComponent<AllFields>()->_count, 9);
  // A second AllFields beside the first would also give a count of 9, so the number of components
  // is checked too.
  EXPECT_EQ(g1->components().size(), 1u) << "overrides merge into the template's component";
  // Still 3, the template's own value, although its sibling was changed to 9.
  EXPECT_EQ(s->transform().GetChild(1)->gameObject()->GetComponent<AllFields>()->_count, 3);
  EXPECT_EQ(g1->transform().position(), Vec2(2, 0));
}

// A variant of a template changes objects inside it by path; a path that is
// not there, or overrides without a template, are content faults.
TEST_F(ContentLoadTest, InstancesOverrideObjectsInsideTheirTemplate) {
  // Face has an AllFields and Glow has none, so the overrides below meet both cases: merging into
  // a component and adding a new one.
  Write("templates/Card.json", R"({"name": "Card", "components": [{"type": "AllFields", "_count": 1}],
      "children": [{"name": "Face", "components": [{"type": "AllFields", "_label": "base", "_count": 5}],
                    "children": [{"name": "Glow"}]}]})");
  // Paths under "overrides" start below the template's root, hence "Face/Glow" with no "Card" in
  // front. The "_target" set on Glow also counts from that root, so "Face" means its parent.
  Write("templates/Card7.json", R"({"template": "templates/Card", "name": "Card7",
      "components": [{"type": "AllFields", "_count": 7}],
      "overrides": {"Face": {"components": [{"type": "AllFields", "_label": "seven"}]},
                    "Face/Glow": {"tag": "Card", "active": false, "transform": {"position": [0, 1]},
                                  "components": [{"type": "AllFields", "_target": "Face"}]}}})");
  auto tpl = Template::Load("templates/Card7");
  ASSERT_TRUE(tpl);
  GameObject* card = Instantiate(tpl.get(), {0, 0});
  EXPECT_EQ(card->name, "Card7");
  EXPECT_EQ(card->GetComponent<AllFields>()->_count, 7);
  GameObject* face = card->transform().Find("Face")->gameObject();
  // Asserted before the fields are read, because with two components GetComponent could return the
  // wrong one and hide the mistake.
  ASSERT_EQ(face->components().size(), 1u) << "an override merges into the object's component";
  EXPECT_EQ(face->GetComponent<AllFields>()->_label, "seven");
  EXPECT_EQ(face->GetComponent<AllFields>()->_count, 5) << "fields not overridden keep the template's value";
  GameObject* glow = card->transform().Find("Face/Glow")->gameObject();
  EXPECT_EQ(glow->tag, "Card");
  EXPECT_FALSE(glow->activeSelf());
  EXPECT_EQ(glow->transform().localPosition(), Vec2(0, 1));
  EXPECT_EQ(glow->GetComponent<AllFields>()->_target.get(), face) << "references inside the instance resolve";
  // The template itself is untouched.
  GameObject* plain = Instantiate(Template::Load("templates/Card").get(), {0, 0});
  // Card was loaded as part of Card7, so an override written into the shared template would show
  // up here as "seven".
  EXPECT_EQ(plain->transform().Find("Face")->gameObject()->GetComponent<AllFields>()->_label, "base");

  struct Bad {
    const char* json;
    const char* problem;
  };
  for (const Bad& b : {Bad{R"({"template": "templates/Card", "overrides": {"Back": {"tag": "X"}}})",
                           "/overrides/Back: no object 'Back' inside the template"},
                       Bad{R"({"overrides": {"Face": {"tag": "X"}}})", "/overrides: overrides need a \"template\""},
                       Bad{R"({"template": "templates/Card", "overrides": {"Face": {"name": "X"}}})",
                           "/overrides/Face/name: unknown key 'name'"}}) {
    Write("templates/BadCard.json", b.json);
    // The three cases use the same file name, so without this a result kept from an earlier pass
    // could be returned.
    Template::ClearCache();
    // Compared with a count taken before, not with zero, because the cards built above are still
    // in the engine.
    size_t before = engine.Objects().size();
    EXPECT_FALSE(Template::Load("templates/BadCard")) << b.json;
    auto lines = Log::Drain();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(std::string("templates/BadCard.json: ") + b.problem), std::string::npos)
        << lines.back();
    EXPECT_EQ(engine.Objects().size(), before) << "nothing half built";
  }
}

struct BadCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* json;
  const char* expected;  // part of the error line
};

// Built on the fixture above, so each case runs with its own empty engine, fresh folder and
// drained log.
class BadContentTest : public ContentLoadTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadContentTest, FailsWithFilePathAndProblem) {
  Write("templates/Bad.json", GetParam().json);
  EXPECT_FALSE(Template::Load("templates/Bad"));
  auto lines = Log::Drain();
  // Stops here if nothing was logged, since back() on an empty list is undefined.
  ASSERT_FALSE(lines.empty());
  // The file and the problem are looked for separately, so a case needs to give only the part of
  // the message it is about.
  EXPECT_NE(lines.back().find("templates/Bad.json"), std::string::npos) << lines.back();
  EXPECT_NE(lines.back().find(GetParam().expected), std::string::npos) << lines.back();
  EXPECT_TRUE(engine.Objects().empty()) << "a rejected file leaves nothing behind";
}

// Every entry runs as a test of its own, named by the lambda at the end. Places in the messages
// are JSON pointers that count from 0: in "_table": [1, 2.5] the wrong element is the second, so
// the error names /_table/1.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadContentTest,
    ::testing::Values(
        BadCase{"NotJson", "{\"name\": ", "invalid JSON"},
        BadCase{"UnknownComponent", R"({"components": [{"type": "CNoSuch"}]})", "unknown component 'CNoSuch'"},
        BadCase{"UnknownField", R"({"components": [{"type": "AllFields", "_nope": 1}]})",
                "/components/0/_nope: unknown field '_nope'"},
        BadCase{"WrongType", R"({"components": [{"type": "AllFields", "_count": "seven"}]})",
                "/components/0/_count: expected an int, got a text"},
        BadCase{"WrongElement", R"({"components": [{"type": "AllFields", "_table": [1, 2.5]}]})",
                "/components/0/_table/1: expected an int"},
        BadCase{"Dangling", R"({"children": [{"name": "A", "components": [{"type": "AllFields", "_target": "B"}]}]})",
                "/children/0/components/0/_target: dangling reference 'B'"},
        BadCase{"MissingSprite", R"({"components": [{"type": "AllFields", "_icon": "Tool/Nope"}]})",
                "missing sprite 'Tool/Nope'"},
        BadCase{"MissingSound", R"({"components": [{"type": "AllFields", "_hit": "boom"}]})", "missing sound 'boom'"},
        BadCase{"MissingTemplate", R"({"components": [{"type": "AllFields", "_spawn": "templates/Gone"}]})",
                "template 'templates/Gone' cannot be used"},
        BadCase{"EscapingPath", R"({"components": [{"type": "AllFields", "_spawn": "../../etc/passwd"}]})",
                "not a path inside the assets folder"},
        // The name would end at the NUL: the folder templates/ itself.
        BadCase{"NameCutShortAtAFolder", R"({"components": [{"type": "AllFields", "_spawn": "templates\u0000x"}]})",
                "not a path inside the assets folder"},
        BadCase{"UnknownKey", R"({"nmae": "typo"})", "unknown key 'nmae'"},
        BadCase{"BadLocText", R"({"components": [{"type": "AllFields", "_caption": ["only one"]}]})",
                "expected two texts"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContentLoadTest, BrokenSceneIsReportedAndTheCurrentSceneStays) {
  Write("scenes/Good.json",
        R"({"objects": [{"name": "Root", "components": [{"type": "AllFields", "_target": "Root/Kid"}],
                                  "children": [{"name": "Kid"}]}]})");
  // The first object is valid and the fault sits in the second. A loader that built objects as it
  // read would leave a stray Root behind.
  Write("scenes/Broken.json",
        R"({"objects": [{"name": "Root"}, {"components": [{"type": "AllFields", "_speed": []}]}]})");
  // Connects the loader to the engine, so it comes before the first scene is asked for.
  SceneLoader::Install(engine);
  std::vector<std::string> refused;
  engine.OnSceneLoadFailed([&](const std::string& name, const std::string&) { refused.push_back(name); });
  ASSERT_TRUE(engine.LoadSceneNow("Good"));
  // Kept to compare the address later: the same pointer shows that the scene was left alone, not
  // loaded a second time.
  GameObject* root = engine.Find("Root");
  EXPECT_EQ(root->GetComponent<AllFields>()->_target.get(), engine.Find("Root/Kid"));
  // The count from the good scene. Together with the pointer to Root it shows that nothing was
  // added or removed.
  size_t objects = engine.Objects().size();
  EXPECT_FALSE(engine.LoadSceneNow("Broken"));
  auto lines = Log::Drain();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("scenes/Broken.json: /objects/1/components/0/_speed: expected a number"),
            std::string::npos)
      << lines.back();
  EXPECT_NE(lines.back().find("staying in 'Good'"), std::string::npos) << lines.back();
  // The scene the player was in runs on, untouched; nothing of the broken one is left.
  EXPECT_EQ(engine.sceneName(), "Good");
  EXPECT_EQ(engine.Find("Root"), root);
  EXPECT_EQ(engine.Objects().size(), objects);
  // A file that is not there fails in the same way, with / as the place since there is no content
  // to point into.
  EXPECT_FALSE(engine.LoadSceneNow("Missing"));
  EXPECT_NE(Log::Drain().back().find("scenes/Missing.json: /: file not found"), std::string::npos);
  // Each refused load calls the handler once and in order, and the good load does not call it at
  // all.
  EXPECT_EQ(refused, (std::vector<std::string>{"Broken", "Missing"}));
}

// A folder opens like a file on Linux and fails only when read: each loader
// reports it as a problem of that file instead of throwing out of the game.
TEST_F(ContentLoadTest, AFolderWhereAContentFileBelongsIsReportedWithItsFile) {
  for (const char* folder :
       {"templates/Folder.json", "scenes/Folder.json", "animators/Folder.json", "sounds/folder.json", "sprites/F.svg"})
    std::filesystem::create_directories(root / folder);
  // Both parts must be there: the reason alone would not tell which file has to be put right.
  auto says = [](const std::string& text, const std::string& file) {
    return text.find(file) != std::string::npos && text.find("it is a folder, not a file") != std::string::npos;
  };
  try {
    // This variant throws instead of logging, so the message is taken from the exception. If
    // nothing is thrown, the next line fails the test.
    Template::LoadOrThrow("templates/Folder");
    ADD_FAILURE() << "a folder loads as a template";
  } catch (const ContentError& e) {
    EXPECT_TRUE(says(e.what(), "templates/Folder.json")) << e.what();
  }
  SceneLoader::Install(engine);
  EXPECT_FALSE(engine.LoadSceneNow("Folder"));
  EXPECT_TRUE(says(Log::Drain().back(), "scenes/Folder.json")) << "the scene";
  std::string error;
  // The animator loader hands its message back through the parameter, so this check does not go
  // through the log.
  EXPECT_FALSE(AnimatorController::Load("Folder", error));
  EXPECT_TRUE(says(error, "animators/Folder.json")) << error;
  // TearDown clears only the template cache, so the animator and sound caches used here are
  // cleared by hand.
  AnimatorController::ClearCache();
  EXPECT_FALSE(AudioClips::Get("folder"));
  EXPECT_TRUE(says(Log::Drain().back(), "sounds/folder.json")) << "the sound";
  AudioClips::ClearCache();
  EXPECT_FALSE(SpriteLibrary::Instance().Find("F"));
  EXPECT_TRUE(says(Log::Drain().back(), "sprites/F.svg")) << "the sprite";
}

// A file outside the assets is read afresh each time (a designer edits it
// between plays) and its references are still asset paths.
TEST_F(ContentLoadTest, FilesAnywhereLoadFreshWithAssetReferences) {
  Write("templates/Dot.json", R"({"name": "Dot"})");
  // Next to the asset root, not inside it, so no asset path leads to it. TearDown removes only the
  // root, which is why the test deletes this file itself.
  std::filesystem::path outside = root.parent_path() / ("grumo-outside-" + std::to_string(::getpid()) + ".json");
  std::ofstream(outside) << R"({"name": "Mine", "children": [{"template": "templates/Dot"}]})";
  auto first = Template::LoadFileOrThrow(outside.string());
  // The full path is kept as it was given, and the error below begins with it too.
  EXPECT_EQ(first->file(), outside.string());
  // The file lies outside, but "templates/Dot" inside it is still looked up under the asset root.
  EXPECT_EQ(Instantiate(first.get())->transform().GetChild(0)->gameObject()->name, "Dot");
  // No cache is cleared between the two loads, so a kept copy would still be called "Mine".
  std::ofstream(outside) << R"({"name": "Edited"})";
  EXPECT_EQ(Instantiate(Template::LoadFileOrThrow(outside.string()).get())->name, "Edited");
  std::ofstream(outside) << R"({"name": "Bad", "components": [{"type": "CNoSuch"}]})";
  try {
    Template::LoadFileOrThrow(outside.string());
    ADD_FAILURE() << "a bad file loads";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find(outside.string() + ": /components/0: unknown component"), std::string::npos)
        << e.what();
  }
  std::filesystem::remove(outside);
}

TEST_F(ContentLoadTest, ResourcesLoadByPath) {
  // Resources::Load counts its paths from resources/ and adds the ending .json, so the caller
  // gives neither. A path without a file gives null.
  Write("resources/Stage/Chapter2/Stage5.json", R"({"name": "Stage5"})");
  auto t = Resources::Load("Stage/Chapter2/Stage5");
  ASSERT_TRUE(t);
  EXPECT_EQ(Instantiate(t.get())->name, "Stage5");
  EXPECT_FALSE(Resources::Load("Stage/Chapter9/Stage1"));
}

}  // namespace
TEST_F(ContentLoadTest, IncludeCyclesAndDeepNestingAreContentErrorsNamingTheChain) {
  // The shortest circle, one file that is its own child. A and B below form a circle of two, which
  // is tried from both ends.
  Write("templates/Self.json", R"({"name": "Self", "children": [{"template": "templates/Self"}]})");
  Write("templates/A.json", R"({"name": "A", "children": [{"template": "templates/B"}]})");
  Write("templates/B.json", R"({"name": "B", "children": [{"template": "templates/A"}]})");
  // A straight line of 70 files, each including the next.
  for (int i = 0; i < 70; ++i)
    Write("templates/L" + std::to_string(i) + ".json",
          R"({"name": "L", "children": [{"template": "templates/L)" + std::to_string(i + 1) + R"("}]})");
  // Ends the chain with a file that includes nothing, so the long line can fail only for its depth
  // and not for a missing file.
  Write("templates/L70.json", R"({"name": "End"})");
  Write("templates/L10.json", R"({"name": "L", "children": [{"template": "templates/L60"}]})");
  struct Case {
    const char* path;
    const char* problem;
  };
  // The chain in a message lists the files in the order they were entered, and for a circle it
  // ends with the one met again: Self.json appears twice.
  for (const Case& c :
       {Case{"templates/Self", "includes itself: templates/Self.json -> templates/Self.json"},
        Case{"templates/A", "includes itself: "}, Case{"templates/B", "includes itself: "},
        Case{"templates/L0", "templates nest deeper than 64: templates/L0.json -> templates/L1.json -> "}}) {
    SCOPED_TRACE(c.path);
    // A file already in the cache could be used without following its includes again, so each case
    // starts empty.
    Template::ClearCache();
    Log::Drain();
    // L0 reaches L70 through 61 files when L10 skips ahead; without the skip it is 70 deep.
    if (std::string(c.path) == "templates/L0")
      Write("templates/L10.json", R"({"name": "L", "children": [{"template": "templates/L11"}]})");
    EXPECT_FALSE(Template::Load(c.path));
    auto lines = Log::Drain();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(c.problem), std::string::npos) << lines.back();
    // Includes are followed while loading and nothing is instantiated, so a chain that breaks off
    // must leave the engine without objects.
    EXPECT_EQ(engine.Objects().size(), 0u);
  }
  Template::ClearCache();
  // L10 jumps to L60 again, which takes L11 to L59 out of the chain. The same starting file then
  // loads, so it was the depth that had it refused.
  Write("templates/L10.json", R"({"name": "L", "children": [{"template": "templates/L60"}]})");
  EXPECT_TRUE(Template::Load("templates/L0")) << "61 files deep is within the limit";
}

TEST_F(ContentLoadTest, ADeepChainOfChildrenLoadsAndADeeperOneIsAContentError) {
  // Thousands of nested children are plain data, not nesting of files: allowed up to a bound.
  auto chain = [](int depth) {
    // Opens one object per level, puts the leaf in the middle and closes them all again. chain(2)
    // is N, N, Leaf, so the depth is the number of steps from the root to the leaf.
    std::string json;
    for (int i = 0; i < depth; ++i) json += R"({"name": "N", "children": [)";
    json += R"({"name": "Leaf"})";
    for (int i = 0; i < depth; ++i) json += "]}";
    return json;
  };
  // Forty times the limit of 2500. Code that calls itself once per level could run out of stack
  // here, so the loader has to stop by counting.
  Write("templates/TooDeep.json", chain(100000));
  EXPECT_FALSE(Template::Load("templates/TooDeep"));
  EXPECT_NE(Log::History().back().find("objects nest deeper than 2500 levels of children"), std::string::npos)
      << Log::History().back();
  std::string json = chain(2000);
  Write("templates/Deep.json", json);
  auto tpl = Template::Load("templates/Deep");
  ASSERT_TRUE(tpl) << Log::History().back();
  GameObject* o = Instantiate(tpl.get());
  ASSERT_TRUE(o);
  int depth = 0;
  // A loop instead of recursion, so the test adds no call depth of its own. It stops at the leaf,
  // which has no children, after one step per level.
  for (Transform* t = &o->transform(); t->childCount() > 0; t = t->GetChild(0)) ++depth;
  EXPECT_EQ(depth, 2000);
}

TEST_F(ContentLoadTest, PhysicalNumbersOutsideSaneBoundsRejectTheFile) {
  struct Case {
    const char* components;
    const char* problem;
  };
  // 1e30 is refused as a number before the field's own limits are applied, while 2000 is a usable
  // number that lies above the 1000 allowed for a size. In the polygon a single coordinate out of
  // six is too large, which is enough to reject the file.
  const Case cases[] = {
      {R"({"type": "BoxCollider2D", "size": [1e30, 1]})", "number out of range"},
      {R"({"type": "BoxCollider2D", "size": [2000, 1]})", "size must be a finite number from 0 to 1000, got 2000"},
      {R"({"type": "BoxCollider2D", "size": [-1, 1]})", "size must be a finite number from 0 to 1000"},
      {R"({"type": "CircleCollider2D", "radius": 5000})", "radius must be a finite number from 0 to 1000"},
      {R"({"type": "BoxCollider2D", "density": -3})", "density must be a finite number"},
      {R"({"type": "Rigidbody2D", "mass": 1e8})", "mass must be a finite number from 0 to 1e+06"},
      {R"({"type": "Rigidbody2D", "gravityScale": 1e7})", "gravityScale must be a finite number"},
      {R"({"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1e5]]})", "points must be a finite number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.components);
    Template::ClearCache();
    Log::Drain();
    // The component is the only one in the list, so its errors must start at /components/0.
    Write("templates/Bad.json", std::string(R"({"name": "Bad", "components": [)") + c.components + "]}");
    EXPECT_FALSE(Template::Load("templates/Bad"));
    auto lines = Log::Drain();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("templates/Bad.json: /components/0"), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find(c.problem), std::string::npos) << lines.back();
  }
  // A position, a scale and a rotation, each far too large on its own. Only the refusal is
  // checked, not the message.
  for (const char* transform : {R"({"position": [1e6, 0]})", R"({"scale": 5000})", R"({"rotation": 1e12})"}) {
    SCOPED_TRACE(transform);
    Template::ClearCache();
    Write("templates/Far.json", std::string(R"({"name": "Far", "transform": )") + transform + "}");
    EXPECT_FALSE(Template::Load("templates/Far"));
  }
  Template::ClearCache();
  // The counterpart with ordinary values: it uses two of the component types from above, so their
  // refusals came from the numbers and not from the types.
  Write("templates/Fine.json", R"({"name": "Fine", "transform": {"position": [3, -2], "scale": 1.5},
    "components": [{"type": "Rigidbody2D", "mass": 2}, {"type": "BoxCollider2D", "size": [0.5, 0.25]}]})");
  EXPECT_TRUE(Template::Load("templates/Fine"));
}

}  // namespace eng
