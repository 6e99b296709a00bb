#include "support/playthrough.h"

namespace game {
namespace {

using namespace testing;

class Consent : public support::Playthrough {
protected:
    void openQuestion()
    {
        context().navigator.gotoScene(SceneId::settings);
        tap("pads");
    }
};

TEST_F(Consent, EachLanguageHasItsOwnQuestionAndResults)
{
    struct Case {
        Language language;
        std::string letter;
        std::string questionStart;
        std::string yes;
        std::string afterYes;
    };
    for (const Case& expected : {Case{Language::greek, "E", "Το Velmo And Ulmarov ", "ΝΑΙ, ΣΥΜΦΩΝΩ", "Υπέροχα."},
                                 Case{Language::english, "A", "Velmo And Ulmarov ", "YES, I AGREE", "Great."},
                                 Case{Language::russian, "R", "Velmo And Ulmarov ", "ДА, Я СОГЛАСЕН", "Большой."},
                                 Case{Language::spanish, "S", "Velmo And Ulmarov ", "SÍ, ACEPTO", "Excelente."}}) {
        launchToMenu(expected.language);
        openQuestion();
        EXPECT_EQ(scene(), "scenes/gdpr/gdprcheck" + expected.letter);
        EXPECT_THAT(textsOnScreen(), AllOf(Contains(StartsWith(expected.questionStart)), Contains(expected.yes)));
        tap("gdpryes");
        EXPECT_EQ(scene(), "scenes/gdpr/gdpryes" + expected.letter);
        EXPECT_THAT(textsOnScreen(), Contains(StartsWith(expected.afterYes)));
        tap("gdprclose");
        EXPECT_EQ(scene(), "scenes/menu");

        openQuestion();
        tap("gdprno");
        EXPECT_EQ(scene(), "scenes/gdpr/gdprno" + expected.letter);
        EXPECT_THAT(textsOnScreen(), Contains(HasSubstr("Unity Ads")));
    }
}

TEST_F(Consent, ThereIsNoQuestionBeforeALanguageIsChosen)
{
    launch();
    context().navigator.gotoConsentQuestion(Language::unchosen);
    EXPECT_EQ(scene(), "scenes/language");
}

TEST_F(Consent, TheLastAnswerIsSavedAndReachesTheFirstNetworkAtTheNextLaunch)
{
    given<Basics>("herochosen", "Dravo");
    launchToMenu();
    EXPECT_TRUE(services().firstAdNetwork.mayPersonalize());
    openQuestion();
    tap("learnmore");
    EXPECT_THAT(device.openedUrls, ElementsAre(settings.privacyPolicyUrl));
    tap("gdpryes");
    EXPECT_EQ(saved<Basics>().number("gdprcheckz"), 1);
    EXPECT_EQ(runtime().preferences.get("gdpr_result"), true);

    tap("gdprclose");
    openQuestion();
    tap("gdprno");
    EXPECT_EQ(saved<Basics>().number("gdprcheckz"), 2);
    EXPECT_EQ(saved<Basics>().chosenHero(), Hero::dravo);
    EXPECT_TRUE(services().firstAdNetwork.mayPersonalize());

    launchToMenu();
    EXPECT_FALSE(services().firstAdNetwork.mayPersonalize());
    EXPECT_EQ(runtime().preferences.get("gdpr_result"), false);
}

TEST_F(Consent, TheSecondNetworkShowsItsFormAtEveryLaunchUntilItIsAnswered)
{
    settings.secondAdNetworkAppId = "app";
    launch();
    wait(900ms);
    EXPECT_EQ(reachableButton("Consent"), nullptr);
    wait(300ms);
    EXPECT_THAT(reachableButtons(), ElementsAre("Consent", "Do not consent"));

    launchToMenu();
    tap("Do not consent");
    launchToMenu();
    EXPECT_EQ(reachableButton("Consent"), nullptr);
}

}  // namespace
}  // namespace game
