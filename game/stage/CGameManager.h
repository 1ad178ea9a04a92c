#pragma once
#include <string>
#include <vector>

#include "engine/content/AssetTypes.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Singleton.h"

namespace eng {
class Animator;
class Text;
}  // namespace eng

namespace grumo {

using namespace eng;

class CInputShot;
class CInputShotTrigger;

// Runs one stage of the "Play" scene: builds the chapter's next stage, counts
// the throws, offers a tool each turn, and ends in a clear or a fail with its
// saves, restart and exit.
class CGameManager : public Component, public Singleton<CGameManager> {
  ENG_COMPONENT(CGameManager)
 public:
  // Test mode: a fixed stage, tool count, tool level and throw count; no
  // saves and no heart costs.
  bool _testMode = false;
  int _testModeThrowCount = 3;
  int _testModeOpenTools = 1;
  int _testModeToolLevels = 1;
  TemplateRef _testModeStage;

  int openTools = 1;
  Ref<Text> _stageText;
  Ref<Text> _turnCount;
  Handle<GameObject> _shotTouchArea;
  Ref<CInputShot> _inputShot;
  Ref<CInputShotTrigger> _inputShotTrigger;
  int _maxShotCount = 0;
  Ref<Animator> _showMessage;
  std::vector<Handle<GameObject>> currentEnemies;
  bool enemyMove = false;
  float loadedBulletThrowPower = 0;
  Handle<GameObject> savedBullet;
  Handle<GameObject> _clearWindow;
  Handle<GameObject> _failWindow;
  // Element 0 is the clear window's next-stage button; element i of the grey
  // list is the unusable look of element i.
  std::vector<Handle<GameObject>> _restartButton;
  std::vector<Handle<GameObject>> _restartButtonGray;
  Handle<GameObject> _toolNotice;
  bool setCard = false;
  int chapter = 0;
  Handle<GameObject> _tutorialThrow;
  Handle<GameObject> _tutorialZoom;
  // The help panels due on this stage wait for the start banner to go, then
  // show one after the other: the throw help, then the zoom help.
  float _bannerTime = 2.2f;
  bool throwHelpDue = false;
  bool zoomHelpDue = false;
  Handle<GameObject> _chick;
  float startChickPosX = 0;
  float bulletPosX = 0;
  bool chickMoveOn = false;
  float desChickPosX = 0;
  float minChickPosX = -2.1f;
  float maxChickPosX = 2.1f;
  int stageClearCount = 0;
  int lastStage = 0;
  Handle<GameObject> _turnEndButton;
  std::vector<Handle<GameObject>> subBullets;
  bool cardExist = false;
  // The stage's own controls and panels, put away when a result window
  // shows so nothing of them stays live above it (the turn-end and zoom
  // buttons, the aiming area, the help panels, the banner).
  std::vector<Handle<GameObject>> _stageInterface;
  // A stage that cannot be built tells the player, gives the heart back and
  // offers only the way back to the lobby.
  Handle<GameObject> _stageMissingNotice;
  Ref<Text> _stageMissingLabel;
  LocText _stageMissingText{{"이 스테이지를 불러올 수 없어요. 하트는 돌려드렸어요.",
                             "This stage could not be loaded. Your heart has been given back."}};
  bool stageMissing = false;
  // The clear is saved at once; its window waits this long so the last
  // Grumo's death and its material's flight can be seen.
  float _clearWindowDelay = 1.0f;

  // The tool loaded without cards in a scene that has no card manager; with
  // one, the first card's tool is loaded.
  TemplateRef _firstCardBullet;

  // Outcome of this scene's stage (read by automation and the end windows).
  bool stageCleared = false;
  bool stageFailed = false;
  // Resource path of the stage built ("Stage/Chapter1/Stage1"); empty in test mode.
  std::string stagePath;

  void Awake() override;
  void Start() override;
  void FixedUpdate(float dt) override;
  void OnDestroy() override;

  void LoadBullet(TemplateRef bulletPrefab);
  void SetLoadedBulletThrowPower(TemplateRef bulletPrefab);
  void ShotTouchAreaOn();
  void ShotTouchAreaOff();
  void TurnCountDown();
  void TurnCountShow();
  void TurnCheck();
  void StageClearCheck();
  float EnemyMoveCheck();
  bool BulletExistCheck();
  void NewBulletInfoSave(GameObject* bullet);
  void TurnEndButton(bool onOff);
  void TurnEnd();
  void RestartGame();
  void ExitGame();
  void SelectBullet(bool withCards);
  void SetRestartButton();
  void StageClear();
  void StageFail();

  // Removes a Grumo from currentEnemies (the death of a Grumo); true when it was listed.
  bool RemoveEnemy(GameObject* grumo);
  // "choosing", "loaded", "flight", "waiting", "cleared" or "failed".
  std::string StateName() const;
  // Tool index of the loaded tool while one waits to be thrown, else 0.
  int LoadedToolIndex() const;

  // The tool offered without cards: the first card's (the stone), or
  // `_firstCardBullet` in a scene without a card manager.
  TemplateRef FirstCardBullet() const;

  // The card manager's part of a turn: deal a hand, and remove every card on show.
  void CardSpawn();
  void AllCardDelete();
  // True when the scene has a card manager with spawn points for a hand.
  bool CardsAvailable() const;

  // A test-mode play asked for from outside the scene's content (the
  // automation's `play`): the next controller to wake plays it instead of
  // its own settings, and a restart from it plays it again.
  struct TestPlay {
    TemplateRef stage;
    int openTools = 16;
    int toolLevels = 1;
    int throwCount = 10;
  };
  static void PlayNextInTestMode(Engine& engine, TestPlay play);
  static void CancelNextTestPlay(Engine& engine);

  // Resource path of the stage a chapter plays next: its regular stage n =
  // cleared + 1 while cleared < stages, else RandomStage1..5 (r drawn 1..5).
  static std::string StagePathFor(int chapter, int clearCount, int lastStage, int randomStage);
  // "2-5", or "Hard" once every regular stage is cleared.
  static std::string StageNameFor(int chapter, int clearCount, int lastStage);

 private:
  static void Reflect(TypeBuilder<CGameManager>& t);
  void ChooseStage();
  void ChickWalk();
  Routine FailRoutine();
  Routine ShowClearWindow();
  Routine ShowHelpPanels();
  void PutStageInterfaceAway();
  void TakeNextTestPlay();
  void StartTestMode();
};

}  // namespace grumo
