#include "game/scenes/gdpr/gdprtexts.h"

namespace game {
namespace {

constexpr ConsentTexts greek{
    .letter = 'E',
    .title = "Εξατομικεύστε Την Διαφημιστική Σας Εμπειρία",
    .question = "Το {} εξατομικεύει τις διαφημίσεις σας μέσω του Unity Ads. Το Unity Ads και οι συνεργάτες του "
                "ενδέχεται να συλλέγουν και να επεξεργάζονται προσωπικά δεδομένα, όπως αναγνωριστικά συσκευής, "
                "δεδομένα τοποθεσίας και άλλα δημογραφικά στοιχεία και ενδιαφέροντα, για να προσαρμόζουν τις "
                "διαφημίσεις σε εσάς. Αν συναινέσετε σε αυτή τη βελτιωμένη εμπειρία, θα βλέπετε διαφημίσεις που το "
                "Unity Ads και οι συνεργάτες του θεωρούν πιο σχετικές.",
    .ageLine = "Συμφωνώντας, επιβεβαιώνετε ότι είστε άνω των 16 ετών και θα θέλατε εξατομικευμένη διαφημιστική "
               "εμπειρία.",
    .learnMore = "Μάθετε περισσότερα",
    .yes = "ΝΑΙ, ΣΥΜΦΩΝΩ",
    .no = "ΟΧΙ, ΕΥΧΑΡΙΣΤΩ",
    .footnote = "Καταλαβαίνω ότι θα βλέπω ακόμα διαφημίσεις, αλλά ίσως να μην είναι τόσο σχετικές με τα ενδιαφέροντά "
                "μου.",
    .afterYes = "Υπέροχα. Ελπίζουμε να απολαύσετε την εξατομικευμένη διαφημιστική σας εμπειρία. Σε περίπτωση αλλαγής, "
                "πρέπει να γίνει επανεκκίνηση της εφαρμογής. Πατήστε το κουμπάκι ΚΛΕΙΣΙΜΟ για να συνεχίσετε στο "
                "Pebblewick.",
    .afterNo = "Το Unity Ads δεν θα συλλέγει τα δεδομένα σας μέσω αυτής της εφαρμογής για εξατομικευμένες "
               "διαφημίσεις. Αν επιτρέψετε στο Unity Ads να εξατομικεύει τις διαφημίσεις σας σε άλλη εφαρμογή, τα "
               "δεδομένα σας θα εξακολουθούν να συλλέγονται μέσω εκείνης. Σε περίπτωση αλλαγής, πρέπει να γίνει "
               "επανεκκίνηση της εφαρμογής. Πατήστε το κουμπάκι ΚΛΕΙΣΙΜΟ για να συνεχίσετε στο Pebblewick.",
    .close = "ΚΛΕΙΣΙΜΟ",
};

constexpr ConsentTexts english{
    .letter = 'A',
    .title = "Personalize Your Ad Experience",
    .question = "{} uses Unity Ads to personalize the advertising that you see. To tailor ads to you, Unity Ads and "
                "its partners may collect and process personal data, such as device identifiers, location data and "
                "other data on your demographics and interests. If you consent to this improved ad experience, you "
                "will see ads that Unity Ads and its partners believe to be more relevant to you.",
    .ageLine = "By agreeing, you confirm that you are over the age of 16 and would like a personalized ad experience.",
    .learnMore = "Learn more",
    .yes = "YES, I AGREE",
    .no = "NO, THANKS",
    .footnote = "I understand that i will still see ads, but they may not be as relevant to my interests.",
    .afterYes = "Great. We hope you enjoy your personalized ad experience.",
    .afterNo = "Unity Ads will not collect your data through this app for personalized advertising. If you let Unity "
               "Ads personalize your advertising in a different app, your data will still be collected through that "
               "app.",
    .close = "CLOSE",
};

constexpr ConsentTexts russian{
    .letter = 'R',
    .title = "Персонализируйте свой рекламный опыт",
    .question = "{} персонализирует рекламу с помощью Unity Ads. Чтобы подбирать её для вас, Unity Ads и партнёры "
                "этой сети могут собирать и обрабатывать персональные данные: идентификаторы устройства, данные о "
                "местоположении, а также демографические сведения и данные об интересах. Согласившись на такую "
                "улучшенную рекламу, вы будете видеть объявления, которые Unity Ads и партнёры считают более "
                "подходящими для вас.",
    .ageLine = "Соглашаясь, вы подтверждаете, что вам уже исполнилось 16 лет и вы хотите получать персонализированную "
               "рекламу.",
    .learnMore = "Learn more",
    .yes = "ДА, Я СОГЛАСЕН",
    .no = "НЕТ, СПАСИБО",
    .footnote = "Я понимаю, что по-прежнему буду видеть рекламу, но она может не соответствовать моим интересам.",
    .afterYes = "Большой. Мы надеемся, что вам понравится персонализированная реклама.",
    .afterNo = "Unity Ads не будет собирать ваши данные через это приложение для персонализированной рекламы. Если вы "
               "разрешите Unity Ads персонализировать рекламу в другом приложении, ваши данные по-прежнему будут "
               "собираться через него.",
    .close = "ЗАКРЫВАТЬ",
};

constexpr ConsentTexts spanish{
    .letter = 'S',
    .title = "Personaliza tu experiencia publicitaria",
    .question = "{} personaliza tu experiencia publicitaria con Unity Ads. Para adaptar los anuncios a ti, Unity Ads "
                "y sus socios pueden recopilar y tratar datos personales, como identificadores del dispositivo, datos "
                "de ubicación y otros datos demográficos y de intereses. Si aceptas esta experiencia mejorada, verás "
                "los anuncios que Unity Ads y sus socios consideren más relevantes para ti.",
    .ageLine = "Al aceptar, confirmas que eres mayor de 16 años y que deseas una experiencia publicitaria "
               "personalizada.",
    .learnMore = "Más información",
    .yes = "SÍ, ACEPTO",
    .no = "NO, GRACIAS",
    .footnote = "Entiendo que seguiré viendo anuncios, pero puede que no sean tan relevantes para mis intereses.",
    .afterYes = "Excelente. Esperamos que disfrutes de tu experiencia publicitaria personalizada.",
    .afterNo = "Unity Ads no recopilará tus datos a través de esta aplicación para ofrecerte publicidad "
               "personalizada. Si permites que Unity Ads personalice tu publicidad en otra aplicación, tus datos se "
               "seguirán recopilando a través de ella.",
    .close = "CERRAR",
};

}  // namespace

const ConsentTexts* findConsentTexts(Language language)
{
    switch (language) {
    case Language::greek:
        return &greek;
    case Language::english:
        return &english;
    case Language::russian:
        return &russian;
    case Language::spanish:
        return &spanish;
    case Language::unchosen:
        break;
    }
    return nullptr;
}

}  // namespace game
