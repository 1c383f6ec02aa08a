#include "reports/AnalyseFlash.h"

#include "composition/AspectsSecteur.h"
#include "composition/CodesPalais.h"
#include "composition/Combinaisons.h"
#include "composition/ForceGroupes.h"
#include "composition/LectureAnnuelle.h"
#include "composition/LecturePalais.h"
#include "drawing/AidesTexte.h"
#include "drawing/Couleurs.h"
#include "drawing/Documents.h"
#include "drawing/Images.h"
#include "drawing/Textes.h"
#include "platform/rtf/LecteurRtf.h"
#include "reports/EncadreTexte.h"
#include "reports/FenetreRapportRegles.h"
#include "reports/PageCouverture.h"
#include "shared/Contexte.h"
#include "shared/Journal.h"
#include "shared/Panneaux.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/ResultatsTheme.h"
#include "shared/TablesAstres.h"
#include "shared/Texte.h"
#include "shared/VueTheme.h"

#include <QDebug>
#include <cmath>
#include <cstdint>
#include <optional>

namespace rapports
{

int PalaisAge(const Contexte& ctx)
{
    return ctx.periodes.AgeSouei >= kAgeMaturite ? ctx.theme.NumPalaisMaturite : ctx.theme.NumPalaisDestin;
}

int SecteurPalais(int palais, int NumPalaisDestin)
{
    return ((palais - NumPalaisDestin + 12) % 12) + 1;
}

QString PhraseProfil(int BarreGroupe, int PctGroupeDominant, int AgeSouei, const QString& NomGroupeCivil,
                     bool ProfilCivil)
{
    const bool jeune = AgeSouei < kAgeMaturite;
    // Le groupe est nommé tel que GROUPES le porte ; sans lui, la phrase se tait plutôt que de
    // citer un groupe que personne ne retrouve. Quand il est le profil retenu, la phrase parle de
    // ce profil au lieu de l'opposer à lui-même.
    QString civil;
    if (!NomGroupeCivil.isEmpty())
        civil = (ProfilCivil ? QStringLiteral("\\fs28 Cependant ce profil, celui du groupe « ")
                             : QStringLiteral("\\fs28 Cependant le groupe « ")) +
                NomGroupeCivil +
                (ProfilCivil ? QStringLiteral(" », est peu affecté par la barre.\\par")
                             : QStringLiteral(" » est peu affecté par la barre.\\par"));
    if (BarreGroupe == 1)
        return jeune ? QStringLiteral("{\\ql{\\qc\\fs32\\b Votre profil dominant est retenu par la %99%"
                                      ". Il sera libéré progressivement de cette contrainte après 28 "
                                      "ans.\\par") +
                           civil + QStringLiteral("}}")
                     : QStringLiteral("{\\ql{\\qc\\fs32\\b Votre profil dominant a été retenu par la %99%"
                                      " avant 28 ans. Cette contrainte se libère au fur et à mesure que "
                                      "le temps passe. \\par") +
                           civil + QStringLiteral("\\par}}");
    if (BarreGroupe == 2)
        return jeune
                   ? QStringLiteral("{\\ql{\\qc\\fs32\\b Votre profil dominant est appelé à être retenu par "
                                    "la %105% après 28 ans.\\par") +
                         civil + QStringLiteral("}}")
                   : QStringLiteral("{\\ql{\\qc\\fs32\\b Votre profil dominant est retenu par la %105% et "
                                    "cette tendance se renforce avec le temps qui passe. Après 60 "
                                    "ans les effets ne seront plus sensibles. \\par") +
                         civil + QStringLiteral("\\par}}");
    if (PctGroupeDominant < 33)
        return QStringLiteral("{\\ql{\\qc\\fs32\\b Ce profil s'exprime assez partiellement.\\par}}");
    if (PctGroupeDominant < 66)
        return QStringLiteral("{\\ql{\\qc\\fs32\\b Ce profil s'exprime de façon assez nette.\\par}}");
    return QStringLiteral("{\\ql{\\qc\\fs32\\b Ce profil s'exprime avec toute sa puissance.\\par}}");
}

QString ElementCycleVie(int AgeSouei)
{
    // Le reste garde le signe de l'âge : un âge négatif se lit par sa valeur absolue.
    const int k = std::abs(AgeSouei % kCycleVie);
    if (k < 20)
        return QStringLiteral("Bois");
    if (k < 40)
        return QStringLiteral("Feu");
    if (k < 60)
        return QStringLiteral("Métal");
    return QStringLiteral("Eau");
}

QString TexteCycleVie(int AgeSouei)
{
    // Passé quatre-vingts ans, le cycle revient au Bois : un retour, écrit pour un aîné, et non
    // l'enfance.
    return std::abs(AgeSouei) >= kCycleVie ? QStringLiteral("Retour") : ElementCycleVie(AgeSouei);
}

double AngleAgeCycleVie(int AgeSouei)
{
    const double pi = 4 * std::atan(1.0);
    return (AgeSouei % 80) * 2 * pi / 80 - 3 * pi / 4;
}

int QuartierLune(ValeurDate debut, ValeurDate suivant, ValeurDate etude)
{
    const auto jours = [](ValeurDate a, ValeurDate b)
    { return std::floor(b.serie()) - std::floor(a.serie()); };
    // La longueur de la lunaison tient dans un entier court (29 ou 30) ; les seuils sont réels.
    const std::int16_t L = static_cast<std::int16_t>(jours(debut, suivant));
    const double d = jours(debut, etude);
    if (d >= 3.0 * L / 4)
        return 4;
    if (d >= L / 2.0)
        return 3;
    if (d >= L / 4.0)
        return 2;
    return 1;
}

QString LigneQuartierLune(int quartier)
{
    switch (quartier)
    {
    case 4:
        return QStringLiteral("{\\qc\\par\\fs32 Dernier quartier de la lune \\par}");
    case 3:
        return QStringLiteral("{\\qc\\par\\fs32 Troisième quartier de la lune \\par}");
    case 2:
        return QStringLiteral("{\\qc\\par\\fs32 Deuxième quartier de la lune \\par}");
    default:
        return QStringLiteral("{\\qc\\par\\fs32 Premier quartier de la lune \\par}");
    }
}

namespace
{

int DernierPalais(const PalaisTheme& palais, int numAstre, bool annuel)
{
    int trouve = 0;
    for (int p = 1; p <= 12; ++p)
        if (composition::PortePalais(palais.TabPalais(p), numAstre, annuel))
            trouve = p;
    return trouve;
}

} // namespace

int PalaisCopieMobile(const PalaisTheme& palais, int numAstre)
{
    return DernierPalais(palais, numAstre, true);
}

int PalaisCopieNatale(const PalaisTheme& palais, int numAstre)
{
    return DernierPalais(palais, numAstre, false);
}

bool ConjonctionNatale(const PalaisTheme& palais, int numPalais, int numAstre)
{
    return numPalais >= 1 && numPalais <= 12 &&
           composition::PortePalais(palais.TabPalais(numPalais), numAstre, false);
}

QStringList TitresFlash(bool avecDecennie, bool homme)
{
    QStringList titres{QStringLiteral("Interprétation Flash du thème astral"),
                       QStringLiteral("VOTRE PROFIL DOMINANT"), QStringLiteral("L'Âge sur le cycle de vie"),
                       QStringLiteral("ASPECTS DU DESTIN")};
    if (avecDecennie)
        titres << QStringLiteral("ASPECTS DE LA DÉCENNIE");
    titres << (homme ? QStringLiteral("TRIGONE MAJEUR DU NATIF")
                     : QStringLiteral("TRIGONE MAJEUR DE LA NATIVE"))
           << QStringLiteral("ASPECTS DE L'ANNÉE") << QStringLiteral("ASPECTS DU MOIS")
           << QStringLiteral("ASPECTS DU JOUR") << QStringLiteral("ASPECTS DE L'HEURE");
    return titres;
}

namespace
{

QString nombre(int n)
{
    return QString::number(n);
}

QString titreSection(const char* titre)
{
    return QStringLiteral("{\\qc{\\qc\\b\\fs48 ") + QString::fromUtf8(titre) + QStringLiteral("}\\par}");
}

const QString kDateEtude = QStringLiteral("{ \\par\\par\\qc\\fs30{\\b\\ul Date d'étude : } \\par\\fs30 ");

// Un fragment de texte riche qui n'écrit rien d'autre que des blancs.
bool SansTexteVisible(const QString& texteRtf)
{
    for (const rtf::Paragraphe& paragraphe : rtf::LisRtf(texteRtf).paragraphes)
        for (const rtf::Segment& segment : paragraphe.segments)
            if (!segment.texte.trimmed().isEmpty())
                return false;
    return true;
}

// Un paragraphe d'astre index : son image, son titre, sa phrase et ce que la suite lui ajoute.
struct AstreIndex
{
    int numAstre;
    const char* image;
    const char* titre;
    bool lignePalais;
    // La phrase de l'astre : son ouverture, puis son nom en gras avec son article, puis la suite
    // (où « %n% » devient le nom en gras de l'astre n) ; sans ouverture, pas de phrase.
    const char* ouverturePhrase;
    const char* phrase;
    const char* clotureAspects;
    enum class Suite
    {
        Aucune,
        Combinaisons,
        AspectsPuisCombinaisons,
    } suite;
};

constexpr AstreIndex kIndex[] = {
    {66, "S5", "Le Secteur de l'année. }} ", true, "{\\fs24{\\i ",
     " est un index astral qui met en relief le secteur dont les événements vont être prépondérants cette "
     "année. Outre ce rôle d'index, il n'en apporte pas moins ses aspects propres.}\\par ",
     "}}", AstreIndex::Suite::Combinaisons},
    {3, "S6", "Secteur de vigilance de l'année.}} ", true, "{\\fs24{\\i ",
     " est un index astral qui montre quel est le secteur de vie sur lequel [le natif|la native] devra "
     "porter "
     "son attention et ses efforts cette année. Outre ce rôle d'index, l'astre n'en apporte pas moins ses "
     "aspects "
     "propres.}\\par ",
     "}", AstreIndex::Suite::Combinaisons},
    {36, "S7", "Les finances cette année }} ", true, "{\\fs24{\\i ",
     " est un index astral : le secteur où il se tient cette année est celui par où passe l'argent de "
     "l'année, et ses astres se lisent ici comme les finances de l'année. Outre ce rôle d'index, l'astre "
     "n'en apporte pas moins ses aspects propres.}\\par ",
     "}\\par ", AstreIndex::Suite::AspectsPuisCombinaisons},
    {82, "S8", "Déplacements, relations avec l'étranger ou le changement.}} ", true, "{\\fs24{\\i ",
     " est l'astre symbolisant le changement, le voyage, l'étranger dans son acception la plus "
     "large.}}\\par ",
     "}", AstreIndex::Suite::Aucune},
    {32, "S9", "Obstacles (violences) probables.}} ", true, "{\\fs24{\\i ",
     " est l'astre symbolisant les obstacles, la violence. Mais il peut devenir l'assistant d'un des astres "
     "majeurs martiaux ; il donne alors [au natif|à la native] des moyens d'action.}}\\par ",
     "}", AstreIndex::Suite::Aucune},
    {9, "S10", "Obstacles (violences) probables.}} ", true, "{\\fs24{\\i ",
     " est l'astre symbolisant les obstacles, la violence au même titre que %32%}}\\par ", "}",
     AstreIndex::Suite::Aucune},
    {60, "S11", "Chagrins, Maladies.}} ", true, nullptr, nullptr, "}", AstreIndex::Suite::Aucune},
    {76, "S12", "Soucis.}} ", true, nullptr, nullptr, "}", AstreIndex::Suite::Aucune},
    {77, "S13", "Soucis, tristesse.}} ", true, nullptr, nullptr, "}", AstreIndex::Suite::Aucune},
};

// Une écriture du rapport Flash en cours.
class RedactionFlash
{
public:
    RedactionFlash(page::ControlePage& page, SourcesInterpretation sources, SuiviFlash& suivi)
        : page_(page), s_(sources), ctx_(sources.ctx), suivi_(suivi)
    {
    }

    void ecrit();

private:
    void ouvreSection(const char* image, const QString& titre);
    void ecritProfil();
    void ecritCycleVie();
    void ecritDestin();
    void ecritDecennie();
    void ecritTrigone();
    void ecritAnnee();
    void ecritAstreIndex(const AstreIndex& a);
    void ecritPeriode(const char* image, const char* titre, const QString& lignesPropres,
                      const char* lignePortail, int portail);

    QString marque(QString texte) const { return dessin::MarqueNomsAstresRtf(ctx_.vueTheme(), texte); }
    QString nomGras(int n) const { return marque(QStringLiteral("%") + nombre(n) + QStringLiteral("%")); }
    QString nomAstre(int n) const
    {
        return ctx_.options.Langue ? ctx_.astres.NomsChinoisAstres(n) : ctx_.astres.NomsFrancaisAstres(n);
    }
    QString nomSecteur(int palais) const { return ctx_.palais.TabPalais(palais).NomSecteur.trimmed(); }
    int secteur(int palais) const { return SecteurPalais(palais, ctx_.theme.NumPalaisDestin); }
    QString description(int n, int P, const QString& ouverture);
    QString texteElement(const QString& mot);
    // Une section de palais : ses textes ne disent qu'un côté de chaque axe.
    template <typename Redige> QString section(int P, Redige redige)
    {
        return composition::RedigeSectionPalais(ctx_.vueTheme(), s_.reference, s_.etat, P, redige);
    }
    QString combinaisons(int S, int P)
    {
        return composition::EvalueCombinaisons(ctx_.vueTheme(), s_.reference, s_.etat, S, P);
    }
    QString aspectsSecteur(int S, int P)
    {
        return composition::RedigeAspectsSecteur(ctx_.vueTheme(), s_.reference, s_.etat, S, P);
    }
    QString aspectsAstre(int n, int S, int P)
    {
        return composition::TrouveAspectsAstre(ctx_.vueTheme(), s_.reference, s_.etat,
                                               QStringLiteral("A") + nombre(n), S, P);
    }
    double largeur() const { return page_.PageWidth() - page_.MarginLeft - page_.MarginRight; }
    double hauteur() const { return page_.PageHeight() - page_.MarginTop - page_.MarginBottom; }

    page::ControlePage& page_;
    SourcesInterpretation s_;
    Contexte& ctx_;
    SuiviFlash& suivi_;
};

void RedactionFlash::ecrit()
{
    page_.Action(page::ActionPage::NouveauDocument);
    composition::OuvreRapport(s_.etat);
    page_.Footer = PiedDePage(suivi_.siteCredits);
    // Stylo et pinceau bleu clair pour la page de garde.
    page_.PenColor = 0xF0CC8E;
    page_.PenWidth = 3;
    page_.PenStyle = 0;
    page_.BrushStyle = 0;
    page_.BrushColor = 0xF0CC8E;
    rapports::AffichePageGarde(page_, ctx_, s_.donnees,
                               QStringLiteral("Interprétation Flash du thème astral"));

    ecritProfil();
    ecritCycleVie();
    ecritDestin();
    if (ctx_.periodes.NumPalaisAnneeDecennie > 0)
        ecritDecennie();
    ecritTrigone();
    ecritAnnee();
    QString lune = QStringLiteral("{\\qc\\par\\fs32 Lune : ") +
                   ctx_.calendrier.DateDebutMoisEtude.formatJJMMAAAA() +
                   QStringLiteral("  Lune suivante : ") +
                   ctx_.calendrier.DateDebutMoisSuivant.formatJJMMAAAA() + QStringLiteral("\\par}");
    lune += LigneQuartierLune(QuartierLune(ctx_.calendrier.DateDebutMoisEtude,
                                           ctx_.calendrier.DateDebutMoisSuivant,
                                           ctx_.panneauEtude.DateEtudeCorrigee));
    ecritPeriode("S14", "ASPECTS DU MOIS", lune,
                 "{\\ql\\par\\par{\\qc\\fs32\\b Éléments mis en relief par le Portail du Mois.\\par} ",
                 ctx_.periodes.PortailMois);
    page_.Action(page::ActionPage::NouvelleFeuille);
    ecritPeriode("S15", "ASPECTS DU JOUR", QString(),
                 "{\\ql\\par\\par{\\qc\\fs32\\b Éléments mis en relief par le Portail du Jour.\\par} ",
                 ctx_.periodes.PortailJour);
    page_.Action(page::ActionPage::NouvelleFeuille);
    ecritPeriode("S16", "ASPECTS DE L'HEURE",
                 QStringLiteral("Heure étude : ") + ctx_.periodes.TexteHeureEtude,
                 "{\\ql\\par\\par{\\qc\\fs32\\b Éléments mis en relief par le Portail de l'Heure.\\par} ",
                 ctx_.periodes.PortailHeure);
    page_.Action(page::ActionPage::FinDocument);

    if (suivi_.dialogues &&
        suivi_.dialogues->message(
            QStringLiteral("Voulez-vous également enregistrer l'analyse Flash au format PDF ?"),
            plateforme::Boutons::OuiNon, QStringLiteral("Question")) == plateforme::Reponse::Oui)
    {
        const plateforme::Recordset& personne = s_.donnees.PERSONNE;
        // Une copie manquée est notée au journal, sans plus : l'analyse reste à l'écran.
        static_cast<void>(dessin::SauvePdfDossier(
            page_, ctx_.RepertoireAppli,
            texte::NettoieTexte(personne.Fields(QStringLiteral("Nom"))) + QLatin1Char(' ') +
                texte::NettoieTexte(personne.Fields(QStringLiteral("Prenom"))),
            QStringLiteral("InterpretationFlash.pdf")));
    }
    page_.PenWidth = 1;
}

void RedactionFlash::ouvreSection(const char* image, const QString& titre)
{
    dessin::PlaceImagePage(page_, 1.5, 5,
                           dessin::ChargeImage(QStringLiteral("flash/") + QString::fromUtf8(image)));
    dessin::PositionneTexte(page_, 10, 5);
    EncadreTexte(page_, 100, 5, titre);
}

QString RedactionFlash::texteElement(const QString& mot)
{
    plateforme::Recordset& elements = s_.donnees.ELEMENTS;
    if (elements.estOuvert())
    {
        elements.MoveFirst();
        if (elements.FindFirst(QStringLiteral("Element"), mot))
            return marque(texte::NettoieTexte(elements.Fields(QStringLiteral("DescriptionCarence"))));
    }
    qCWarning(journal::rapports) << "Analyse Flash : pas de texte ELEMENTS pour" << mot;
    return {};
}

QString RedactionFlash::description(int n, int P, const QString& ouverture)
{
    const QString texte =
        n >= 1 && n <= TablesAstres::kNombre ? s_.reference.astres(n).Decription : QString();
    if (texte.isEmpty())
        qCWarning(journal::rapports) << "Analyse Flash : pas de description pour l'astre" << n;
    return ouverture + nomAstre(n) + QStringLiteral("}}\\par") + QStringLiteral("\\fs20\\ql{") +
           marque(composition::LisDansPalais(ctx_.vueTheme(), s_.reference, s_.etat, texte,
                                             {composition::SourceTexte::Sorte::Fiche, n}, P)) +
           QStringLiteral(" \\par\\par}");
}

void RedactionFlash::ecritProfil()
{
    ouvreSection("S1", titreSection("VOTRE PROFIL DOMINANT"));
    // Seuls les résultats que la force des groupes laisse servent ici, pas son texte.
    composition::RedigeForceGroupes(ctx_.vueTheme(), s_.reference, s_.etat, 1, PalaisAge(ctx_));
    const composition::EtatComposition& e = s_.etat;
    const composition::LigneGroupe* civil = s_.reference.trouveGroupe(QString::fromLatin1(kGroupeCivil));
    page_.TextRTF(e.ProfilDominant +
                  marque(PhraseProfil(e.BarreGroupe, e.PctGroupeDominant, ctx_.periodes.AgeSouei,
                                      civil ? civil->Nom.trimmed() : QString(),
                                      civil && civil->numordre == e.GroupeDominant)));
    page_.Action(page::ActionPage::NouvelleFeuille);
}

void RedactionFlash::ecritCycleVie()
{
    page_.CurrentX = page_.MarginLeft + 16.5 * largeur() / 100;
    page_.CurrentY = page_.CurrentY + 2 * hauteur() / 100;
    EncadreTexte(page_, 66, 3, QStringLiteral("{\\qc{\\qc\\b\\fs32 L'Âge sur le cycle de vie}\\par}"));
    const double Y0 = page_.CurrentY;

    const double r = 8 * hauteur() / 100;
    const double cx = page_.MarginLeft + 50 * largeur() / 100;
    const double cy = Y0 + (8 + 3) * hauteur() / 100;
    page_.BrushColor = 0xFFFFFF;
    const int styleSauve = page_.PenStyle;
    page_.PenStyle = 0;
    page_.PenWidth = 30;
    page_.PenColor = 0;
    page_.DrawCircle(cx, cy, r);

    const double a = 0.78539;
    const double sa = r * std::sin(a);
    const double ca = r * std::cos(a);
    page_.PenWidth = 1;
    page_.Drawline(cx - sa, cy - ca, cx + sa, cy + ca);
    page_.Drawline(cx + sa, cy - ca, cx - sa, cy + ca);
    page_.PenStyle = 3;
    page_.Drawline(cx, cy - r, cx, cy + r);
    page_.Drawline(cx - r, cy, cx + r, cy);

    page_.FontSize = 10;
    dessin::EcritRtfDroite(page_, cx - sa - 300, cy + ca, QStringLiteral("0, 80"));
    dessin::EcritRtfDroite(page_, cx - sa - 300, cy - ca - 100, QStringLiteral("20, 100"));
    dessin::EcritRtfGauche(page_, cx + sa + 300, cy - ca - 100, QStringLiteral("40, 120"));
    dessin::EcritRtfGauche(page_, cx + sa + 300, cy + ca, QStringLiteral("60"));
    const auto couleur = [this](const char* element)
    {
        if (const auto c = dessin::CouleurElement(QString::fromUtf8(element)))
            page_.TextColor = *c;
    };
    couleur("Bois");
    dessin::EcritTexteCentre(page_, cx - 2 * r / 3, cy - 200, QStringLiteral("BOIS"));
    couleur("Feu");
    dessin::EcritTexteCentre(page_, cx, cy - r / 2 - 300, QStringLiteral("FEU"));
    couleur("Métal");
    dessin::EcritTexteGauche(page_, cx + r / 4, cy - 200, QStringLiteral("MÉTAL"));
    couleur("Eau");
    dessin::EcritTexteCentre(page_, cx, cy + r / 2 + 200, QStringLiteral("EAU"));
    page_.FontSize = 7;
    dessin::EcritRtfDroite(page_, cx - r - 300, cy, QStringLiteral("10, 90"));
    dessin::EcritRtfCentre(page_, cx, cy - r - 300, QStringLiteral("30, 110"));
    dessin::EcritRtfGauche(page_, cx + r + 300, cy, QStringLiteral("50, 130"));
    dessin::EcritRtfCentre(page_, cx, cy + r + 300, QStringLiteral("70"));

    // Le point rouge de l'âge sur le cercle, l'âge écrit à sa gauche.
    const int age = ctx_.periodes.AgeSouei;
    const double theta = AngleAgeCycleVie(age);
    page_.PenStyle = 0;
    page_.BrushColor = 255;
    page_.PenColor = 255;
    page_.FontSize = 10;
    page_.FontBold = true;
    page_.TextColor = 255;
    dessin::EcritTexteDroite(page_, cx + r * std::sin(theta) - 100, cy - r * std::cos(theta), nombre(age));
    page_.BrushStyle = 0;
    page_.DrawCircle(cx + r * std::sin(theta), cy - r * std::cos(theta), 50);

    page_.BrushStyle = 1;
    page_.TextColor = 0;
    page_.BrushColor = 0;
    page_.PenColor = 0;
    page_.FontBold = false;
    page_.PenStyle = styleSauve;
    page_.CurrentY = cy + r + 500;

    page_.TextRTF(QStringLiteral("{\\fs20 ") + texteElement(TexteCycleVie(age)) + QStringLiteral("}"));
    page_.TextRTF(
        QStringLiteral("{\\par\\par\\fs20 ") +
        texteElement(ctx_.panneauNaissance.Homme ? QStringLiteral("Homme") : QStringLiteral("Femme")) +
        QStringLiteral("}"));
    page_.Action(page::ActionPage::NouvelleFeuille);
}

void RedactionFlash::ecritDestin()
{
    ouvreSection("S1", titreSection("ASPECTS DU DESTIN"));
    const int P = PalaisAge(ctx_);
    const int S = secteur(P);
    QString t = QStringLiteral("{\\ql\\par\\par{\\qc\\fs32\\b Les aspects du destin sont valables à chaque "
                               "instant.\\par} ");
    const TypePalais& palais = ctx_.palais.TabPalais(P);
    const QString ouverture = QStringLiteral("{\\fs24\\ql{\\b\\i Description astre : ");
    // Le destin se lit par les astres de naissance : les copies de l'année ont leurs sections.
    t += section(P,
                 [&]
                 {
                     QString lu;
                     const auto decrit = [&](int n, bool annuel)
                     {
                         if (n >= 1 && n <= TablesAstres::kNombre && !annuel)
                             lu += description(n, P, ouverture) + aspectsAstre(n, S, P);
                     };
                     for (int i = 1; i <= TypePalais::kLignes && palais.AstresPrimaires(i) > 0; ++i)
                         decrit(palais.AstresPrimaires(i), false);
                     for (int i = 1; i <= TypePalais::kLignes; ++i)
                         decrit(palais.AstresSecondaires(i), palais.AnnuelsSecondaires(i) != 0);
                     for (int i = 1; i <= TypePalais::kLignes; ++i)
                         decrit(palais.AstresTertiaires(i), palais.AnnuelsTertiaires(i) != 0);
                     return lu + combinaisons(S, P);
                 });
    t += QStringLiteral("\\par\\par}");
    page_.TextRTF(t);
    page_.Action(page::ActionPage::NouvelleFeuille);
}

void RedactionFlash::ecritDecennie()
{
    ouvreSection("S2", titreSection("ASPECTS DE LA DÉCENNIE"));
    const int P = ctx_.periodes.NumPalaisAnneeDecennie;
    const int S = secteur(P);
    QString t = kDateEtude + ctx_.periodes.TexteDateEtude + QStringLiteral(" \\par\\par }");
    t += QStringLiteral("{\\ql\\par\\par{\\qc\\fs32\\b Éléments mis en relief par la décennie\\par}\\par ");
    t +=
        QStringLiteral("\\par\\par\\par\\par{\\ql\\fs28\\b{\\ul Secteur mis en relief par la décennie : }} ");
    t += QStringLiteral("\\par{\\fs48 ") + nomSecteur(P) + QStringLiteral("}\\par ");
    t += QStringLiteral("{\\fs24{\\i Chaque année un palais différent est mis en relief par la décennie. Le "
                        "secteur ainsi déterminé est celui dont les événements vont être prépondérants cette "
                        "année.}}\\par ");
    t += section(P, [&] { return combinaisons(S, P); }) + QStringLiteral("}");
    page_.TextRTF(t);
    page_.Action(page::ActionPage::NouvelleFeuille);
}

void RedactionFlash::ecritTrigone()
{
    ouvreSection("S3", titreSection(ctx_.panneauNaissance.Homme ? "TRIGONE MAJEUR DU NATIF"
                                                                : "TRIGONE MAJEUR DE LA NATIVE"));
    QString t = kDateEtude + ctx_.periodes.TexteDateEtude + QStringLiteral(" \\par\\par }");
    t += QStringLiteral("{\\ql\\par{\\qc\\fs32\\b Trigone ") + nomGras(66) + QStringLiteral("-") +
         nomGras(3) + QStringLiteral("-") + nomGras(54) + QStringLiteral("\\par}");
    // Sans astre 66 natal, le trigone n'a pas de palais : ni secteurs, ni phrases, ni description.
    const int G = PalaisCopieNatale(ctx_.palais, 66);
    if (G == 0)
        qCWarning(journal::rapports,
                  "Analyse Flash : le thème ne porte pas l'astre 66 natal, trigone sans secteurs");
    else
    {
        const int G4 = ((G + 3) % 12) + 1;
        const int G8 = ((G + 7) % 12) + 1;
        t += QStringLiteral("\\par\\par{\\qc\\fs28\\b{\\ul Secteurs mis en relief : }\\par}\\par ");
        t += QStringLiteral("\\par{\\qc\\b\\fs38 ") + nomSecteur(G) + QStringLiteral("-") + nomSecteur(G4) +
             QStringLiteral("-") + nomSecteur(G8) + QStringLiteral("\\par} ");
        t += marque(QStringLiteral(
            "{\\fs24{\\i Ce trigone est le trigone décisif [du natif|de la native]. L'étude des astres "
            "accompagnant %66%, permettra de déterminer le sens de l'évolution de la "
            "destinée (ascension/chute).\\par Ci-dessous est donnée la description de "
            "l'astre %66%.\\par\\par }}"));
        const auto surTrigone = [&](int p) { return p > 0 && (p == G || p == G4 || p == G8); };
        if (surTrigone(ctx_.periodes.NumPalaisDecennieCourante))
            t += marque(QStringLiteral("{\\fs24{\\i La décennie de la date d'étude se superpose au trigone "
                                       "décisif. Elle sera également décisive (voir les astres accompagnant "
                                       "%66% pour déterminer le sens d'évolution du destin).}}"));
        if (surTrigone(ctx_.periodes.NumPalaisAnneeDecennie))
            t +=
                marque(QStringLiteral("{\\fs24{\\i L'année de la décennie de la date d'étude se superpose au "
                                      "trigone décisif. Celle-ci est l'année charnière (voir les astres "
                                      "accompagnant %66% pour déterminer le sens d'évolution du destin).}}"));
        t += description(66, G, QStringLiteral("{\\par\\par\\fs24\\ql{\\b\\i Description astre : "));
    }
    t += QStringLiteral("}");
    page_.TextRTF(t);
    page_.Action(page::ActionPage::NouvelleFeuille);
}

void RedactionFlash::ecritAnnee()
{
    ouvreSection("S4", titreSection("ASPECTS DE L'ANNÉE"));
    const ResultatsPeriodes& r = ctx_.periodes;
    QString t = QStringLiteral("{\\par\\par\\qc\\fs30{\\b\\ul Date d'étude : } \\par\\fs30 ") +
                r.TexteDateEtude + QStringLiteral(" \\par\\par }");
    t += QStringLiteral("{\\qc\\par\\fs32 1re lune : ") + r.DatePremiereLune.formatJJMMAAAA() +
         QStringLiteral("  Année suivante : ") + r.DateLuneSuivante.formatJJMMAAAA() +
         QStringLiteral("\\par}");
    t += QStringLiteral(
        "{\\ql\\par\\par{\\qc\\fs32\\b Éléments mis en relief par le Portail de l'année.\\par} ");
    if (r.PortailAnnee >= 1 && r.PortailAnnee <= 12)
        t += QStringLiteral("{\\fs48 ") + nomSecteur(r.PortailAnnee) + QStringLiteral("}\\par ") +
             section(r.PortailAnnee, [&] { return combinaisons(secteur(r.PortailAnnee), r.PortailAnnee); });
    t += QStringLiteral("\\par\\par}");
    t +=
        QStringLiteral("{\\ql\\par\\par{\\qc\\fs32\\b Éléments mis en relief par les Astres Mobiles\\par} }");
    page_.TextRTF(t);
    for (const AstreIndex& a : kIndex)
        ecritAstreIndex(a);
    page_.Action(page::ActionPage::NouvelleFeuille);
}

void RedactionFlash::ecritAstreIndex(const AstreIndex& a)
{
    const int n = a.numAstre;
    // Chaque astre cherche sa propre copie mobile : sans elle, rien de ce qui dépend d'un palais
    // (jamais le palais d'un astre précédent ou du portail).
    const int mobile = PalaisCopieMobile(ctx_.palais, n);
    if (mobile == 0)
        qCWarning(journal::rapports) << "Analyse Flash : pas de copie mobile de l'astre" << n;

    // Le texte de l'astre sous son titre et son secteur ; sans texte, l'astre ne s'écrit pas.
    QString texte;
    if (mobile > 0 && ConjonctionNatale(ctx_.palais, mobile, n))
        texte += marque(QStringLiteral("{\\fs32 L'effet de %") + nombre(n) +
                        QStringLiteral("% est encore plus vrai en raison de sa conjonction avec l'astre "
                                       "fixe.}\\par "));
    if (a.ouverturePhrase)
        texte += marque(QString::fromUtf8(a.ouverturePhrase) + QStringLiteral("%") + nombre(n) +
                        QStringLiteral("%") + QString::fromUtf8(a.phrase));
    if (mobile > 0)
    {
        // Chaque palais se lit par son propre secteur : l'argent de l'année passe par le secteur où se
        // tient le Gardien des Biens, dont les astres ne se disent jamais « aux Finances ».
        const int S = secteur(mobile);
        // La copie de l'année se lit par son texte de l'année, jamais par ceux de la naissance.
        texte += section(mobile,
                         [&]
                         {
                             QString lu;
                             const QString annee =
                                 composition::LectureAnnuelle(ctx_.vueTheme(), s_.reference, s_.etat, n);
                             if (!annee.isEmpty())
                                 lu += marque(QStringLiteral("{\\par {\\b\\ul Aspects de %") + nombre(n) +
                                              QStringLiteral("% dans le secteur}\\par ")) +
                                       QStringLiteral("{") + annee + QStringLiteral("}") +
                                       QString::fromUtf8(a.clotureAspects);
                             if (a.suite == AstreIndex::Suite::AspectsPuisCombinaisons)
                                 lu += aspectsSecteur(S, mobile);
                             if (a.suite != AstreIndex::Suite::Aucune)
                                 lu += combinaisons(S, mobile);
                             return lu;
                         });
    }
    if (SansTexteVisible(texte))
        return;

    dessin::PlaceImagePage(page_, 0.5, page_.CurrentY * 100 / hauteur(),
                           dessin::ChargeImage(QStringLiteral("flash/") + QString::fromUtf8(a.image)));
    QString t = QStringLiteral("{{\\ql\\fs38\\b{\\ul ") + QString::fromUtf8(a.titre);
    if (mobile > 0 && a.lignePalais)
        t += QStringLiteral("\\par{\\fs48 ") + nomSecteur(mobile) + QStringLiteral("}\\par ");
    t += texte;
    t += n == 77 ? QStringLiteral(" \\par\\par }}") : QStringLiteral("}\\par\\par\\par\\par}");
    page_.TextRTF(t);
}

void RedactionFlash::ecritPeriode(const char* image, const char* titre, const QString& lignesPropres,
                                  const char* lignePortail, int portail)
{
    ouvreSection(image, titreSection(titre));
    QString t = kDateEtude + ctx_.periodes.TexteDateEtude + QStringLiteral(" \\par\\par }") + lignesPropres +
                QString::fromUtf8(lignePortail);
    if (portail >= 1 && portail <= 12)
    {
        const int S = secteur(portail);
        t += QStringLiteral("{\\fs48 ") + nomSecteur(portail) + QStringLiteral("}\\par ") +
             section(portail, [&] { return aspectsSecteur(S, portail) + combinaisons(S, portail); });
    }
    else
        qCWarning(journal::rapports) << "Analyse Flash : portail sans palais pour" << titre;
    t += QStringLiteral("\\par\\par}");
    page_.TextRTF(t);
}

} // namespace

void AfficheFlash(page::ControlePage& planche, SourcesInterpretation sources, SuiviFlash& suivi)
{
    RedactionFlash(planche, sources, suivi).ecrit();
}

bool Flash(page::ControlePage& planche, SourcesInterpretation sources, SuiviFlash& suivi)
{
    std::optional<plateforme::SablierPortee> sablier;
    if (suivi.dialogues)
        sablier.emplace(*suivi.dialogues);
    Modes& m = sources.ctx.modes;
    const bool mobiles = m.MethodeAstresMobiles;
    const bool portails = m.MethodePortails;
    const bool fixee = m.DecennieFixee;
    m.MethodeAstresMobiles = true;
    m.MethodePortails = true;
    m.DecennieFixee = false;
    m.AnalyseStructurelle = false;
    const bool dessine = suivi.redessineTheme && suivi.redessineTheme();
    m.MethodeAstresMobiles = mobiles;
    m.MethodePortails = portails;
    m.DecennieFixee = fixee;
    if (!dessine)
        return false;
    AfficheFlash(planche, sources, suivi);
    return true;
}

} // namespace rapports
