#pragma once
// The registry of the one scene: every screen, panel, holder, text field and sprite that the
// game reaches by name. The scene builder assigns the fields; the game only reads them, except
// levelButtonArray, which the screen manager remakes with five empty slots each time it makes
// the level buttons. Arrays of five are indexed by robot kind (loader, miner, fighter, defender,
// builder), arrays of four by turret kind (cannon, rocket launcher, ore and energy generator).
#include <array>
#include <vector>

#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_field.h"
#include "engine/scene_object.h"
#include "game/core/battle_view.h"
#include "game/core/screen_flow.h"
#include "game/core/singleton_mono.h"

namespace game {

class NamesHolder : public SingletonMono<NamesHolder> {
public:
    // Parent of the battle camera; moved by panning and saved with a battle
    engine::Ref<engine::SceneObject> cameraHolder;
    // Inner camera node that plays the "shakeAfterExplosion" animation
    engine::Ref<engine::SceneObject> cameraHolderForAnimations;
    // Black screen that plays the "BlackScreenTransition" animation between screens
    engine::Ref<engine::SceneObject> cameraBlackObjectForTransitions;
    // Main menu screen
    engine::Ref<engine::SceneObject> mainMenuScreen;
    // One placeholder per level (0 to 4) where a level button is created
    std::array<engine::Ref<engine::SceneObject>, 5> levelButtonPlaceholderArray{};
    // Hint on the main menu that more levels exist; plays the "PlayPlay2" animation
    engine::Ref<engine::SceneObject> morelevelsTextHolder;
    // The level buttons, one per level; the array is made with 5 empty slots by the screen manager when it
    // creates the level buttons, and each placeholder fills its slot
    std::vector<engine::Ref<engine::SceneObject>> levelButtonArray;
    // Second menu screen; like the main menu screen it carries level buttons
    engine::Ref<engine::SceneObject> menuScreen2;
    // Preferences screen
    engine::Ref<engine::SceneObject> preferencesScreen;
    // Sound on/off box on the preferences screen (its sprite shows the state)
    engine::Ref<engine::SceneObject> soundBox;
    // Music on/off box on the preferences screen
    engine::Ref<engine::SceneObject> musicBox;
    // Language selection screen
    engine::Ref<engine::SceneObject> languagesScreen;
    // Credits screen
    engine::Ref<engine::SceneObject> creditsScreen;
    // Object whose text field shows the game version on the credits screen
    engine::Ref<engine::SceneObject> creditsScreenGameVersionText;
    // Screen that presents the maker's other games
    engine::Ref<engine::SceneObject> theNorrowickGamesAdsScreen;
    // Screen that asks whether to resume the saved battle or start a new one
    engine::Ref<engine::SceneObject> LoadGameOrStartNewGameScreen;
    // Battle panel that confirms leaving to the menu
    engine::Ref<engine::SceneObject> battleScreenQuitToMenuPanel;
    // Panel that explains the score
    engine::Ref<engine::SceneObject> scoreInfopanel;
    // Panel that confirms quitting the application
    engine::Ref<engine::SceneObject> battleScreenQuitGamePanel;
    // Panel that asks the player to rate the game
    engine::Ref<engine::SceneObject> rateGamePanel;
    // Pause panel of the battle
    engine::Ref<engine::SceneObject> battleScreenPausePanel;
    // Message panel
    engine::Ref<engine::SceneObject> messagePanel;
    // Inner node of the message panel that plays the "show" animation
    engine::Ref<engine::SceneObject> messagePanelObjectForAnimation;
    // Dust particle effect behind the menus
    engine::Ref<engine::SceneObject> menuDustParticles;
    // Button that resets the zoom; shown whenever the zoom is not 1
    engine::Ref<engine::SceneObject> battleScreenZoomButton;
    // What the battle state shows on the battle screen; the battle interface's view component
    engine::Ref<BattleView> battleView;
    // What the battle asks of the menus around it; the screen manager
    engine::Ref<ScreenFlow> screenFlow;
    // Parent of the menu screens, under the camera
    engine::Ref<engine::SceneObject> menuScreensHolder;
    // The whole battle screen
    engine::Ref<engine::SceneObject> battleScreen;
    // Scene object that carries the land mesh and the camera input component
    engine::Ref<engine::SceneObject> LandMeshObject;
    // Parent of the battle's interface panels
    engine::Ref<engine::SceneObject> battleUIPanelsHolder;
    // Upper cloud mesh object; keeps the previous fog while it fades out after clouds lift
    engine::Ref<engine::SceneObject> battleScreenCloudObjectTop;
    // Lower cloud mesh object; shows the current fog
    engine::Ref<engine::SceneObject> battleScreenCloudObjectBottom;
    // Parent of the floating damage texts and container reward texts
    engine::Ref<engine::SceneObject> battleScreenItemsHolder;
    // Parent of the cloud squares on the edges of the map
    engine::Ref<engine::SceneObject> battleScreenItemsCloudSquareHolder;
    // Parent of bases and foundations
    engine::Ref<engine::SceneObject> battleScreenItemsBasesHolder;
    // Parent of every bug
    engine::Ref<engine::SceneObject> battleScreenItemsBugsHolder;
    // Parent of every plant and dead bug
    engine::Ref<engine::SceneObject> battleScreenItemsEnergySourcesHolder;
    // Parent of every ore deposit
    engine::Ref<engine::SceneObject> battleScreenItemsOreHolder;
    // Parent of every robot
    engine::Ref<engine::SceneObject> battleScreenItemsRobotsHolder;
    // Parent of the signs on foundations and bases and of the off-screen signs
    engine::Ref<engine::SceneObject> battleScreenItemsSignsHolder;
    // Parent of every container
    engine::Ref<engine::SceneObject> battleScreenContainersHolder;
    // Parent of the battle's managers (wave generator, clouds, containers, plant generator, base selection)
    engine::Ref<engine::SceneObject> battleScreenManagersHolder;
    // Top panel of the battle screen
    engine::Ref<engine::SceneObject> battleScreenTopMenuPanel;
    // Energy counter
    engine::Ref<engine::TextField> battleScreenTopPanelEnergyTextMesh;
    // Ore counter
    engine::Ref<engine::TextField> battleScreenTopPanelOreTextMesh;
    // Count of robots alive
    engine::Ref<engine::TextField> battleScreenTopPanelRobotsTextMesh;
    // Score
    engine::Ref<engine::TextField> battleScreenTopPanelScoreTextMesh;
    // Frames per second
    engine::Ref<engine::TextField> battleScreenTopPanelFPSTextMesh;
    // Battle clock or time to the next wave
    engine::Ref<engine::TextField> battleScreenTimeTextMesh;
    // Bottom panel of robot production for the selected base
    engine::Ref<engine::SceneObject> battleScreenBotProductionPanel;
    // Name of the selected base
    engine::Ref<engine::TextField> battleScreenBotProductionBaseNameTextMesh;
    // Robots of each kind alive from this base
    std::array<engine::Ref<engine::TextField>, 5> battleScreenBotProductionNumberOfProducedBotsText{};
    // Level of each robot kind
    std::array<engine::Ref<engine::TextField>, 5> battleScreenBotProductionLevel{};
    // Energy price of each robot kind
    std::array<engine::Ref<engine::TextField>, 5> battleScreenBotProductionPrice{};
    // Robots of each kind waiting in the queue
    std::array<engine::Ref<engine::TextField>, 5> battleScreenBotProductionQuantityInQeueTextMesh{};
    // Background of each robot kind's button
    std::array<engine::Ref<engine::SceneObject>, 5> battleScreenBotProductionBackgroundSprite{};
    // Cancel button of each robot kind
    std::array<engine::Ref<engine::SceneObject>, 5> battleScreenBotProductionCancelProductionButton{};
    // Progress bar of the robot in production
    engine::Ref<engine::SceneObject> productionProgressBar;
    // Pointer from the production panel to the selected base
    engine::Ref<engine::SceneObject> battleScreenBotProductionPointerToBaseTransform;
    // Menu of turret kinds to build on a foundation
    engine::Ref<engine::SceneObject> chooseWhatTurretToBuildtPanel;
    // Menu of trap kinds to build on a foundation
    engine::Ref<engine::SceneObject> chooseWhatTrapToBuildtPanel;
    // Panel of a built turret
    engine::Ref<engine::SceneObject> battleScreenTurretPanel;
    // Name of the turret on that panel
    engine::Ref<engine::SceneObject> battleScreenTurretPanelTurretName;
    // First background sprite of the upgrades button
    engine::Ref<engine::SpriteRenderer> battleScreenUpgradeButtonBackgroundSpriteRenderer1;
    // Second background sprite of the upgrades button
    engine::Ref<engine::SpriteRenderer> battleScreenUpgradeButtonBackgroundSpriteRenderer2;
    // Label of the upgrades button, coloured when an upgrade is affordable
    engine::Ref<engine::TextField> battleScreenUpgradesButtonTextMesh;
    // Robot and production-speed upgrade panel
    engine::Ref<engine::SceneObject> upgradePanel;
    // Ore held, on that panel
    engine::Ref<engine::TextField> upgradePanelOreCountText;
    // Name of the production-speed upgrade
    engine::Ref<engine::TextField> upgradePanelTimeToMake1BotNameText;
    // Time to make one robot
    engine::Ref<engine::TextField> upgradePanelTimeToMake1BotTime;
    // Ore price of the production-speed upgrade
    engine::Ref<engine::TextField> upgradePanelTimeToMake1BotOrePriceText;
    // Its upgrade button
    engine::Ref<engine::SpriteRenderer> upgradePanelTimeToMake1BotButtonSprite;
    // Group of its upgrade button and price
    engine::Ref<engine::SceneObject> upgradePanelTimeToMake1BotUpgradeButtonGroup;
    // Its upgrade button
    engine::Ref<engine::SceneObject> upgradePanelTimeToMake1BotUpgradeButton;
    // Maximum-level label shown instead of the button
    engine::Ref<engine::SceneObject> upgradePanelTimeToMake1BotMaxLevelText;
    // Robot kind names
    std::array<engine::Ref<engine::TextField>, 5> upgradePanelBotName{};
    // Robot speeds
    std::array<engine::Ref<engine::TextField>, 5> upgradePanelBotSpeed{};
    // Robot attacks
    std::array<engine::Ref<engine::TextField>, 5> upgradePanelBotAttack{};
    // Robot health
    std::array<engine::Ref<engine::TextField>, 5> upgradePanelBotHealth{};
    // Ore prices of the robot upgrades
    std::array<engine::Ref<engine::TextField>, 5> upgradePanelOrePriceText{};
    // Robot upgrade buttons
    std::array<engine::Ref<engine::SpriteRenderer>, 5> upgradePanelBotButtonSprite{};
    // Groups of robot upgrade button and price
    std::array<engine::Ref<engine::SceneObject>, 5> upgradePanelBotUpgradeButtonGroup{};
    // Robot upgrade buttons
    std::array<engine::Ref<engine::SceneObject>, 5> upgradePanelBotUpgradeButton{};
    // Maximum-level labels of the robot kinds
    std::array<engine::Ref<engine::SceneObject>, 5> upgradePanelBotMaxLevelText{};
    // Turret upgrade panel
    engine::Ref<engine::SceneObject> upgradePanel2;
    // Ore held, on that panel
    engine::Ref<engine::TextField> upgradePanel2OreCountText;
    // Turret kind names
    std::array<engine::Ref<engine::TextField>, 4> upgradePanelTurretName{};
    // Turret attacks
    std::array<engine::Ref<engine::TextField>, 4> upgradePanelTurretAttack{};
    // Ore prices of the turret upgrades
    std::array<engine::Ref<engine::TextField>, 4> upgradePanelTurretOrePriceText{};
    // Turret upgrade buttons
    std::array<engine::Ref<engine::SpriteRenderer>, 4> upgradePanelTurretButtonSprite{};
    // Groups of turret upgrade button and price
    std::array<engine::Ref<engine::SceneObject>, 4> upgradePanelTurretUpgradeButtonGroup{};
    // Turret upgrade buttons
    std::array<engine::Ref<engine::SceneObject>, 4> upgradePanelTurretUpgradeButton{};
    // Maximum-level labels of the turret kinds
    std::array<engine::Ref<engine::SceneObject>, 4> upgradePanelTurretMaxLevelText{};
    // Information panel of a robot kind
    engine::Ref<engine::SceneObject> botInfoPanel;
    // Its title
    engine::Ref<engine::TextField> botInfoPanelName;
    // Its picture
    engine::Ref<engine::SpriteRenderer> botInfoPanelSpriteRenderer;
    // Its description
    engine::Ref<engine::TextField> botInfoPanelDescriptionText;
    // Information panel of a turret kind
    engine::Ref<engine::SceneObject> turretInfoPanel;
    // Its title
    engine::Ref<engine::TextField> turretInfoPanelName;
    // Its picture
    engine::Ref<engine::SpriteRenderer> turretInfoPanelSpriteRenderer;
    // Its description
    engine::Ref<engine::TextField> turretInfoPanelDescriptionText;
    // Game over screen
    engine::Ref<engine::SceneObject> gameOverScreen;
    // Object whose text field shows the difficulty on the game over screen
    engine::Ref<engine::SceneObject> gameOverDifficultyText;
    // Object whose text field shows the score on the game over screen
    engine::Ref<engine::SceneObject> gameOverScoreText;
    // Object whose text field shows the previous high score on the game over screen
    engine::Ref<engine::SceneObject> gameOverPreviousHighScoreText;
};

}  // namespace game
