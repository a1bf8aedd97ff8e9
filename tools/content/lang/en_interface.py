"""English for the interface: buttons, labels, toasts, messages, the
agreement, the loading and error screens. Keys are the names of the Chinese
source table (assets/data/lang/zh/interface.json): a template's text by
"<Template>/<node path>", a text the code makes by its dotted name.

Buttons are short and in title case; messages are plain sentences. "{n}"
and "\\n" stay as the source has them.
"""

SKIP_PUZZLE = "Skip Puzzle"
SKIP = "Skip"
BACK_TO_TITLE = "Back to Title"
UNLOCK = "Unlock"
DATA_BROKEN = "The game data is damaged"
OFF, ON = "Off", "On"

STRINGS = {
    # another copy of the game holds the save
    "AlreadyRunning/Panel/Title": "Already Running",
    "AlreadyRunning/Panel/Message": (
        "Another copy of the game is using this save.\n"
        "If both save, each overwrites the other.\n\n"
        "Play on, and this session won't be saved."),
    "AlreadyRunning/Panel/ContinueButton/Label": "Play On",
    "AlreadyRunning/Panel/QuitButton/Label": "Quit",

    # the content could not be read
    "ContentError/Panel/Title": DATA_BROKEN,
    "ContentError/Panel/Hint": "Please reinstall the game and try again. The details above have been logged.",
    "ContentError/Panel/QuitButton/Label": "Quit Game",
    "contentError.title": DATA_BROKEN,
    "contentError.file": "File: ",
    "contentError.record": "Record: ",
    "contentError.field": "Field: ",
    "contentError.reason": "Reason: ",

    # splash, agreement, title
    "Splash/SplashImage/Studio": "A Night Ferry Studio Game",
    "Splash/AgreementPanel/Panel/Title": "Terms and Privacy Policy",
    "Splash/AgreementPanel/Panel/Body": (
        "Welcome to Youhe. Before you begin, please read the following:\n\n"
        "1. Your saves and settings stay on this device. Nothing is uploaded.\n"
        "2. To make the game better, we keep anonymous progress statistics on this device. "
        "They contain no personal information.\n"
        "3. Some hints, revivals and the way on to the next chapter ask you to watch "
        "a short sponsored video first.\n"
        "4. This game contains jump scares and folk horror. Please play when you feel well.\n\n"
        "Tap “Agree” to confirm you have read and accept these terms. “Disagree” quits the game."),
    "Splash/AgreementPanel/Panel/YBtn/Label": "Agree",
    "Splash/AgreementPanel/Panel/NBtn/Label": "Disagree",
    "Title/LoadingData/Agreement/AgreementTips": "I agree to the Terms and Privacy Policy",
    "Title/LoadingData/StartButton/Label": "Start",
    "Title/LoadingData/CreateSaveData/Label": "Preparing…",
    "Title/LoadingData/DeleteDataButton/Label": "Delete Save",
    "Title/LoadingData/DeleteDataWarming/Panel/Message": (
        "This erases your save, unlocked chapters, hints and every setting. "
        "It cannot be undone.\n\nDelete everything?"),
    "Title/LoadingData/DeleteDataWarming/Panel/DeleteDataConfirm/Label": "Delete",
    "Title/LoadingData/DeleteDataWarming/Panel/DeleteDataCancel/Label": "Cancel",
    "Title/LoadingData/WarningText": (
        "The save was damaged and could not be read; a copy of it has been kept. "
        "The game starts again from Chapter One. Your other settings are unchanged."),
    "Title/LoadingData/ChooseChapter/Heading": "Choose a Chapter",
    "Title/LoadingData/ChooseChapter/ChooseChapterBack/Label": "Back",
    "Title/LoadingData/ChooseChapter/Chapter01/NamePlate/Name": "Chapter One: Zhou Bay",
    "Title/LoadingData/ChooseChapter/Chapter02/NamePlate/Name": "Chapter Two: Feng Hollow",
    "Title/LoadingData/ChooseChapter/Chapter02Lock/NamePlate/Name": "Chapter Two: Feng Hollow",
    "Title/LoadingData/ChooseChapter/Chapter02Lock/NamePlate/LockHint": "Finish Chapter One to unlock",
    "Title/LoadingData/ChooseChapter/Chapter03/NamePlate/Name": "Chapter Three: Toad Mountain",
    "Title/LoadingData/ChooseChapter/Chapter03Lock/NamePlate/Name": "Chapter Three: Toad Mountain",
    "Title/LoadingData/ChooseChapter/Chapter03Lock/NamePlate/LockHint": "Finish Chapter Two to unlock",
    "title.lockedChapter02": "Finish Chapter One to unlock",
    "title.lockedChapter03": "Finish Chapter Two to unlock",

    # settings
    "SettingPanel/Panel/Title": "Settings",
    "SettingPanel/Panel/BGMRow/BGMLabel": "Music",
    "SettingPanel/Panel/SERow/SELabel": "Sound",
    "SettingPanel/Panel/ReturnBtn/Text": BACK_TO_TITLE,
    "SettingPanel/Panel/LanguageRow/Label": "Language",
    "SettingPanel/Panel/TextSizeRow/Label": "Text Size",
    "SettingPanel/Panel/TextSizeRow/Choice0/Label": "Small",
    "SettingPanel/Panel/TextSizeRow/Choice1/Label": "Medium",
    "SettingPanel/Panel/TextSizeRow/Choice2/Label": "Large",
    "SettingPanel/Panel/RevealRow/Label": "Text Speed",
    "SettingPanel/Panel/RevealRow/Choice0/Label": "Slow",
    "SettingPanel/Panel/RevealRow/Choice1/Label": "Normal",
    "SettingPanel/Panel/RevealRow/Choice2/Label": "Fast",
    "SettingPanel/Panel/RevealRow/Choice3/Label": "Instant",
    "SettingPanel/Panel/AutoRow/Label": "Auto-Advance",
    "SettingPanel/Panel/AutoRow/Choice0/Label": OFF,
    "SettingPanel/Panel/AutoRow/Choice1/Label": ON,
    "SettingPanel/Panel/SkipReadRow/Label": "Skip Read Text",
    "SettingPanel/Panel/SkipReadRow/Choice0/Label": OFF,
    "SettingPanel/Panel/SkipReadRow/Choice1/Label": ON,
    "SettingPanel/Panel/MotionRow/Label": "Reduce Motion",
    "SettingPanel/Panel/MotionRow/Choice0/Label": OFF,
    "SettingPanel/Panel/MotionRow/Choice1/Label": ON,
    "SettingPanel/Panel/SubtitleRow/Label": "Sound Subtitles",
    "SettingPanel/Panel/SubtitleRow/Choice0/Label": OFF,
    "SettingPanel/Panel/SubtitleRow/Choice1/Label": ON,

    # subtitles for the sounds that carry the story
    "subtitle.knock": "(Thud. Thud. Someone is pounding on the door)",
    "subtitle.doorOpen": "(Creak. A door opens)",
    "subtitle.doorShut": "(A door shuts behind you)",
    "subtitle.footsteps": "(Footsteps)",
    "subtitle.girlLaughs": "(A little girl laughs)",
    "subtitle.hollowVoice": "(A hollow voice, far away)",
    "subtitle.hush": "(Someone in the dark goes “shh”)",
    "subtitle.sigh": "(Someone sighs, long and slow)",
    "subtitle.sobbing": "(Someone is crying softly)",
    "subtitle.chanting": "(Someone murmurs a sutra, low)",
    "subtitle.phoneBuzz": "(The phone buzzes)",
    "subtitle.splash": "(Splash. Something falls into the water)",
    "subtitle.dropInWater": "(A splash as it drops into the river)",
    "subtitle.shriek": "(A shriek)",
    "subtitle.roar": "(A hoarse roar, right in your face)",

    # quitting
    "quit.question": "Leave the river?",
    "quit.leave": "Leave",
    "quit.stay": "Stay",

    # first steps
    "guide.tapFigure": "Tap the figures by the river.",
    "guide.lookAround": "Tap around. Some things hold clues.",
    "guide.hintButton": "Stuck? Tap here for a hint.",
    "PrologueObj/MoveBtn/Text": "Walk On",

    # the ghost that answers aimless tapping
    "ghost.watching": "Something is watching you…",
    "ghost.behindYou": "It's right behind you.",

    # the phone
    "Game/PhonePanel/MessageBtn/Text": "Messages",
    "Game/PhonePanel/CameraBtn/Text": "Camera",
    "Game/PhonePanel/ExitBtn/Text": "Back",

    # items and hints
    "ItemInfo/ItemTips/Panel/TipsBtn/Text": "Watch for a Hint",
    "MainPanel/TipsObj/NoTips": "No hint for you right now",
    "MainPanel/TipsObj/TipsImgMask/Text": "This hint page is still locked",
    "MainPanel/TipsObj/TipsImgMask/WatchBtn/Text": "Watch to Unlock",

    # dying
    "MainPanel/DeathTips/Text": "You have no lives left",
    "MainPanel/DeathTips/Hint": "Watch a short video and get back up",
    "MainPanel/DeathTips/ReviveBtn/Text": "Watch to Revive",
    "MainPanel/DeathTips/TitleBtn/Text": BACK_TO_TITLE,

    # sponsored videos
    "SponsoredBreak/Title": "Sponsor Break",
    "SponsoredBreak/Note": "Watch this sponsored video to the end for your reward",
    "ad.loading": "Loading…",
    "ad.closeIn": "Close in {n} s",
    "ad.thanks": "Thanks for watching",

    # skipping a puzzle
    "SkipObj/Panel/Title": "Watch a short video to skip this puzzle",
    "SkipObj/Panel/confirmSkip/Text": SKIP,
    "ToadDoorObj/SkipBtn/Label": SKIP_PUZZLE,
    "SkipObj/Panel/cancelSkip/Text": "Not Yet",
    "BlessingGameObj/SkipBtn/Label": SKIP_PUZZLE,
    "ChangingFacesObj/SkipBtn/Label": SKIP_PUZZLE,
    "ChessGameObj/ChessView/SkipBtn/Label": SKIP_PUZZLE,
    "DistributionBoxObj/SkipBtn/Label": SKIP_PUZZLE,
    "ExhaustionGameObj/SkipBtn/Label": SKIP_PUZZLE,
    "TheEightTrigrams/SkipBtn/Label": SKIP_PUZZLE,
    "VasePicturePuzzleObj/SkipBtn/Label": SKIP_PUZZLE,
    "VasesGameObj/SkipBtn/Label": SKIP_PUZZLE,
    "MazeObj/SkipBtn/Label": SKIP,
    "TempleObj/SkipBtn/Label": SKIP,
    "TowerOfHanoiObj/HanoiObj/SkipBtn/Label": SKIP,
    "WaterTankObj/SkipBtn/Label": SKIP,
    "WindowsGameObj/SkipBtn/Label": SKIP,

    # panels' own words
    "BlessingGameObj/RingView/Hint": "Turn the rings until all four stand upright",
    "BoxObj/InputPasswordPanel/CheckBtn/Text": UNLOCK,
    "BoxObj/InputPasswordPanel/Tips/Text": "2 0 1 0 1 2 6",
    "DiaryObj/InputPasswordObj/CheckBtn/Text": UNLOCK,
    "DiaryObj/OpenDiary/PhotoBtn/Text": "Take the Photo",
    # the diary's last lines, appearing a word at a time: the mother's hand,
    # then the child's (the whole page is line 2900-2901)
    "DiaryObj/OpenDiary/Words/Word0/Text": "She",
    "DiaryObj/OpenDiary/Words/Word1/Text": "came",
    "DiaryObj/OpenDiary/Words/Word2/Text": "to",
    "DiaryObj/OpenDiary/Words/Word3/Text": "collect",
    "DiaryObj/OpenDiary/Words/Word4/Text": "a debt…",
    "DiaryObj/OpenDiary/Words/Word5/Text": "I  owed  no  one",
    "StrongBoxObj/Door/LeftBtn/Text": "Turn Left",
    "StrongBoxObj/Door/RightBtn/Text": "Turn Right",
    "StrongBoxObj/Tips/Text": "Right 30   Left 15   Right 45",
    "MazeObj/Death/Tips": "The bell has stopped.",

    # the chapter-one ending
    "ending1.value0": "Children are debts. Some come to collect,",
    "ending1.value1": "some come to repay. No debt, no child.",
    "EndingObj/NextBtn/Text": "Chapter Two",
    "EndingObj/RestartBtn/Text": BACK_TO_TITLE,

    # the chapter-two ending
    "Ending2Obj/NextBtn/Text": "Chapter Three",
    "Ending2Obj/ReturnBtn/Text": BACK_TO_TITLE,
    "ToadDoorObj/ReturnBtn/Text": BACK_TO_TITLE,
    "toBeContinued.title": "To Be Continued",
    "toBeContinued.line": "The river still runs. The next chapter is coming soon.",
    "toBeContinued.hint": "Tap to return to the title",
}
