#include "reports/Interpretation.h"

#include "chart/astres/TexteAstre.h"
#include "composition/AspectsSecteur.h"
#include "composition/Combinaisons.h"
#include "composition/ForceGroupes.h"
#include "composition/RelationsElements.h"
#include "composition/TableauAssistants.h"
#include "drawing/AidesTexte.h"
#include "drawing/Images.h"
#include "inspector/DescriptionsHexagrammes.h"
#include "platform/rtf/EcrivainRtf.h"
#include "reports/EncadreTexte.h"
#include "reports/FenetreRapportRegles.h"
#include "reports/PageCouverture.h"
#include "reports/TableauxRapport.h"
#include "shared/Contexte.h"
#include "shared/Texte.h"

#include <QDebug>
#include <algorithm>
#include <utility>

namespace rapports
{

ChoixChapitres LitChapitres(const QString& valeur)
{
    ChoixChapitres choix;
    for (int i = 0; i < std::min<int>(valeur.size(), ChoixChapitres::kCases); ++i)
        choix[i] = valeur[i] == QLatin1Char('1');
    return choix;
}

QString TexteChapitres(const ChoixChapitres& choix)
{
    QString texte;
    for (bool coche : choix.cases)
        texte += coche ? QLatin1Char('1') : QLatin1Char('0');
    return texte;
}

namespace
{

// Maisons des cases 3 à 13 et leur numéro de secteur.
struct MaisonCase
{
    const char* nom;
    int secteur;
};
constexpr MaisonCase kMaisons[] = {
    {"Individualité", 3}, {"Vie Sociale", 7}, {"Parents", 2},   {"Santé", 8},
    {"Amour", 11},        {"Travail", 5},     {"Entourage", 6}, {"Collatéraux", 12},
    {"Progénitures", 10}, {"Possessions", 4}, {"Finances", 9},
};

QString nombre(int n)
{
    return QString::number(n);
}

} // namespace

QVector<CaseSecteur> OrdreSecteurs(const Contexte& ctx)
{
    const int destin = ctx.theme.NumPalaisDestin;
    const int maturite = ctx.theme.NumPalaisMaturite;
    QVector<CaseSecteur> cases;
    cases.append({destin, 1});
    if (maturite != destin)
        cases.append({maturite, 13});
    for (const MaisonCase& maison : kMaisons)
        for (int z = 1; z <= 12; ++z)
            if (ctx.palais.TabPalais(z).NomSecteur.trimmed() == QString::fromUtf8(maison.nom))
            {
                cases.append({z, maison.secteur});
                break;
            }
    return cases;
}

QStringList TitresChapitres(const ChoixChapitres& choix)
{
    QStringList titres{QStringLiteral("Interprétation du thème astral chinois"), QStringLiteral("Sommaire")};
    if (choix[ChoixChapitres::kIntroduction])
        titres << QStringLiteral("Fondements");
    titres << QStringLiteral("Traits de caractère du signe")
           << QStringLiteral("Traits de caractère du signe compagnon de route");
    if (choix.yiKing())
        titres << QStringLiteral("Interprétation par le Yi King");
    if (choix[ChoixChapitres::kElements])
        titres << QStringLiteral("Rappel sur les éléments");
    if (choix[ChoixChapitres::kAnalyseDetaillee])
        titres << QStringLiteral("Étude du terrain de la destinée")
               << QStringLiteral("Analyse du terrain par rapport aux périodes")
               << QStringLiteral("Étude de la Personnalité");
    if (choix[ChoixChapitres::kCircuits])
        titres << QStringLiteral("Analyse des éléments par décennie");
    return titres;
}

namespace
{

// Une écriture en cours : la page, ce qu'elle lit, la progression et l'abandon.
class Redaction
{
public:
    Redaction(page::ControlePage& page, SourcesInterpretation sources, const ChoixChapitres& choix,
              SuiviInterpretation& suivi)
        : page_(page), s_(sources), ctx_(sources.ctx), choix_(choix), suivi_(suivi)
    {
    }

    FinInterpretation ecrit();

private:
    // Fixe la barre (jamais au-delà de 100) et dit si l'écriture doit continuer.
    // La barre montre la partie entière ; l'uranologie l'avance par dixièmes.
    bool progression(double valeur);
    bool avance() { return progression(valeur_ + 1); }
    medical::ProgressionUranologie progressionUranologie();
    bool annulee() const { return suivi_.annulee && suivi_.annulee(); }

    void reserveSommaire();
    void noteChapitre(const QString& titre, bool sousTitre = false);
    int pageDuChapitre(std::size_t i) const;
    void ecritSommaire();
    void ecritIntroduction();
    bool ecritSignes();
    void placeImageSigne(bool compagnon, double y);
    void ecritYiKing();
    void ecritElements();
    void ecritTerrain();
    QString blocRelation(int sorte, const QString& A, const QString& B, int mode, const QString& gauche,
                         const QString& droite, const QString& finLibelle, const QString& cloture);
    QString lignesAstresDecennie();
    bool ecritSecteurs();
    void ecritCase(int numCase, const CaseSecteur& c);
    QString texteBarres(int P, const QString& nom);
    void ecritPrimaire(int n, int P);
    void ecritSecondaires(int P, bool tertiaires);
    bool ecritCircuits();
    QString remarqueCircuit(int n, int P) const;

    // Fiche de ASTRES de l'astre n dans le jeu d'enregistrements (nul quand la ligne manque).
    QVariant champAstre(int n, const QString& champ);
    QString marque(QString texte) { return dessin::MarqueNomsAstresRtf(ctx_, texte); }
    QString nomAstre(int n) const
    {
        return ctx_.options.Langue ? ctx_.astres.NomsChinoisAstres(n) : ctx_.astres.NomsFrancaisAstres(n);
    }
    QString marqueBrillance(int n, int P) const;
    const FicheAstre* fiche(int n) const
    {
        return n >= 1 && n <= TablesAstres::kNombre ? &ctx_.astres.reference().fiches(n) : nullptr;
    }
    QString elementAstre(int n) const
    {
        const FicheAstre* f = fiche(n);
        return f ? f->Element.trimmed() : QString();
    }

    page::ControlePage& page_;
    SourcesInterpretation s_;
    Contexte& ctx_;
    const ChoixChapitres& choix_;
    SuiviInterpretation& suivi_;
    double valeur_ = 0;
    bool coupeCommentee_ = false;
    bool neantCommentee_ = false;
    QString palaisCoupe_;
    QString palaisNeant_;

    // La table des matières : sa feuille, réservée après la page de garde, et la hauteur où ses
    // lignes commencent ; puis chaque chapitre écrit, avec l'endroit de la page (feuille depuis 1,
    // opération) où son titre a commencé de s'écrire.
    struct Chapitre
    {
        QString titre;
        bool sousTitre = false;
        int feuille = 0;
        std::size_t operation = 0;
    };
    int feuilleSommaire_ = 0;
    double hautSommaire_ = 0;
    std::vector<Chapitre> chapitres_;
};

bool Redaction::progression(double valeur)
{
    valeur_ = std::min(valeur, 100.0);
    if (suivi_.progression)
        suivi_.progression(static_cast<int>(valeur_));
    return !annulee();
}

medical::ProgressionUranologie Redaction::progressionUranologie()
{
    // L'abandon n'est lu qu'après l'uranologie, qui ne s'interrompt pas en route ; chaque avance
    // laisse déjà passer les événements en attente.
    medical::ProgressionUranologie p;
    p.avance = [this](double pas) { progression(valeur_ + pas); };
    p.fixe = [this](double valeur) { progression(valeur); };
    return p;
}

QVariant Redaction::champAstre(int n, const QString& champ)
{
    plateforme::Recordset& astres = s_.donnees.ASTRES;
    if (!astres.estOuvert())
        return {};
    astres.MoveFirst();
    if (!astres.FindFirst(QStringLiteral("numAstre"), n))
        return {};
    return astres.Fields(champ);
}

QString Redaction::marqueBrillance(int n, int P) const
{
    const FicheAstre* f = fiche(n);
    if (!f || P < 1 || P > 12)
        return {};
    return theme::MarqueBrillance(f->Brillances(P));
}

FinInterpretation Redaction::ecrit()
{
    const auto fin = [this](FinInterpretation resultat)
    {
        ecritSommaire();
        page_.Action(6);
        page_.PenWidth = 1;
        if (resultat == FinInterpretation::Terminee)
            progression(100);
        return resultat;
    };
    if (!progression(2))
        return FinInterpretation::Abandonnee;
    page_.Action(3);
    page_.Footer = PiedDePage(suivi_.siteCredits);
    medical::AffichePageGarde(page_, ctx_, s_.donnees,
                              QStringLiteral("Interprétation du thème astral chinois"));
    reserveSommaire();
    if (!progression(5))
        return fin(FinInterpretation::Abandonnee);
    if (choix_[ChoixChapitres::kUranologie])
    {
        if (suivi_.uranologie)
        {
            page_.Action(4);
            noteChapitre(QStringLiteral("Uranologie chinoise"));
            suivi_.uranologie(page_, progressionUranologie());
        }
        if (annulee())
            return fin(FinInterpretation::Abandonnee);
    }
    if (choix_[ChoixChapitres::kIntroduction])
        ecritIntroduction();
    if (!ecritSignes())
        return fin(FinInterpretation::Abandonnee);
    if (choix_.yiKing())
    {
        ecritYiKing();
        if (!progression(valeur_))
            return fin(FinInterpretation::Abandonnee);
    }
    if (choix_[ChoixChapitres::kElements])
        ecritElements();
    if (choix_[ChoixChapitres::kAnalyseDetaillee])
    {
        if (suivi_.themeMedical)
        {
            noteChapitre(QStringLiteral("Thème médical"));
            suivi_.themeMedical(page_);
        }
        if (annulee())
            return fin(FinInterpretation::Abandonnee);
        page_.Action(4);
        page_.FontSize = 7;
        ecritTerrain();
        if (!ecritSecteurs())
            return fin(FinInterpretation::Abandonnee);
    }
    if (choix_[ChoixChapitres::kCircuits])
    {
        if (!ecritCircuits())
            return fin(FinInterpretation::Abandonnee);
        if (!suivi_.siteCredits.isEmpty())
            page_.TextRTF(QStringLiteral("{\\fs24\\par\\par Site partenaire : ") +
                          rtf::EchappeTexteRtf(suivi_.siteCredits) + QStringLiteral("}"));
    }
    return fin(FinInterpretation::Terminee);
}

void Redaction::reserveSommaire()
{
    page_.TextRTF(QStringLiteral("{{ \\par\\par\\par\\par\\qc\\fs74\\qc {\\b\\qc Sommaire } \\par\\par}}"));
    feuilleSommaire_ = page_.nombreFeuilles();
    hautSommaire_ = page_.CurrentY;
}

void Redaction::noteChapitre(const QString& titre, bool sousTitre)
{
    chapitres_.push_back(
        {titre, sousTitre, page_.nombreFeuilles(), page_.feuilleCourante().operations.size()});
}

int Redaction::pageDuChapitre(std::size_t i) const
{
    // La page du premier texte écrit depuis le repère : celle où le titre s'est posé, même si la
    // page l'a fait passer à la feuille suivante avec la première ligne de son texte. Les pieds de
    // page, sous la marge du bas, ne comptent pas.
    const Chapitre& c = chapitres_[i];
    const QList<page::Feuille>& feuilles = page_.document().feuilles;
    for (int f = c.feuille - 1; f < feuilles.size(); ++f)
    {
        const std::vector<page::Operation>& ops = feuilles[f].operations;
        for (std::size_t k = f == c.feuille - 1 ? c.operation : 0; k < ops.size(); ++k)
        {
            const auto* t = std::get_if<page::OpTexte>(&ops[k]);
            if (t != nullptr && !t->texte.trimmed().isEmpty() &&
                t->y < feuilles[f].hauteur - page_.MarginBottom)
                return f + 1;
        }
    }
    return 0;
}

void Redaction::ecritSommaire()
{
    // Les chapitres écrits, chacun avec la page où son titre s'est posé.
    QString t = QStringLiteral("{");
    for (std::size_t i = 0; i < chapitres_.size(); ++i)
    {
        const int pageChapitre = pageDuChapitre(i);
        if (pageChapitre == 0)
            continue;
        const Chapitre& c = chapitres_[i];
        t += c.sousTitre ? QStringLiteral("\\ql\\fs22{\\i       ") : QStringLiteral("\\ql\\fs28{\\b ");
        t += rtf::EchappeTexteRtf(c.titre) + QStringLiteral("}") +
             (c.sousTitre ? QStringLiteral("\\fs22") : QStringLiteral("\\fs28")) + QStringLiteral(", page ") +
             QString::number(pageChapitre) + QStringLiteral("\\par ");
    }
    if (!suivi_.siteCredits.isEmpty())
        t += QStringLiteral("\\fs18\\par\\par Site partenaire : ") + rtf::EchappeTexteRtf(suivi_.siteCredits);
    t += QStringLiteral("}");
    page_.TextRTFSurFeuille(feuilleSommaire_, hautSommaire_, t);
}

void Redaction::ecritIntroduction()
{
    page_.Action(4);
    plateforme::Recordset& config = s_.donnees.CONFIGURATION;
    if (!config.estOuvert() || config.RecordCount() == 0)
    {
        qWarning() << "Interprétation : la table CONFIG n'a pas de ligne, introduction omise";
        return;
    }
    config.MoveFirst();
    noteChapitre(QStringLiteral("Introduction"));
    page_.TextRTF(config.Fields(QStringLiteral("Credit")).toString());
}

void Redaction::placeImageSigne(bool compagnon, double y)
{
    // Le texte qui suit commence au coin bas droit de l'image.
    const QString cle = suivi_.cleImageSigne ? suivi_.cleImageSigne(compagnon) : QString();
    if (!cle.isEmpty())
        dessin::PlaceImage(page_, 1, y, dessin::ChargeImage(cle));
}

bool Redaction::ecritSignes()
{
    plateforme::Recordset& personne = s_.donnees.PERSONNE;
    plateforme::Recordset& arbre = s_.donnees.Arbre;
    const auto texteSigne = [&](const QString& champCycle, const QString& titre, const QString& ouverture)
    {
        const int num = personne.Fields(champCycle).toInt();
        arbre.MoveFirst();
        if (num < 1 || !arbre.FindFirst(QStringLiteral("num"), num))
        {
            qWarning() << "Interprétation : pas de ligne ARBRES pour le cycle" << num;
            return QStringLiteral("{\\fs32\\qc{\\b ") + titre + QStringLiteral("} \\par\\par}");
        }
        return ouverture + QStringLiteral("\\fs32\\qc{\\b\\ul ") +
               arbre.Fields(QStringLiteral("Arbre")).toString() + QStringLiteral(" ") +
               arbre.Fields(QStringLiteral("nomTronc")).toString() +
               QStringLiteral("} \\par\\par  \\par\\par\\ql\\fs24 ") +
               inspecteur::ConvertitTexteRtf(arbre.Fields(QStringLiteral("caracsigne"))) +
               QStringLiteral(" \\par ");
    };
    page_.Action(4);
    if (!avance())
        return false;
    placeImageSigne(false, 1);
    noteChapitre(QStringLiteral("Traits de caractère du signe"));
    page_.TextRTF(texteSigne(QStringLiteral("NUMMOISCHIN"), QStringLiteral("Traits de caractère du signe"),
                             QStringLiteral("{{\\fs32\\qc{\\b Traits de caractère du signe } \\par\\par ")) +
                  QStringLiteral(" \\par\\par\\par}}"));
    if (!avance())
        return false;
    if (page_.CurrentY / page_.PageHeight() * 100 > 65)
        page_.Action(4);
    placeImageSigne(true, page_.CurrentY / page_.PageHeight() * 100);
    noteChapitre(QStringLiteral("Traits de caractère du signe compagnon de route"));
    page_.TextRTF(
        texteSigne(QStringLiteral("NUMJOURCHIN"),
                   QStringLiteral("Traits de caractère du signe compagnon de route"),
                   QStringLiteral("{{\\fs32\\qc{\\b Traits de caractère du signe compagnon de route} "
                                  "\\par\\par\\par")) +
        QStringLiteral("}}"));
    return true;
}

void Redaction::ecritYiKing()
{
    page_.Action(4);
    noteChapitre(QStringLiteral("Interprétation par le Yi King"));
    page_.TextRTF(QStringLiteral("{{\\fs36\\qc{\\b Interprétation par le Yi King}}}"));
    const int hexagramme = ctx_.theme.NumHexagrammeDestin;
    if (choix_[ChoixChapitres::kHexagrammeDestin] && hexagramme >= 1 && hexagramme <= 64 &&
        s_.donnees.HEXAGRAMMES.estOuvert())
    {
        noteChapitre(QStringLiteral("L'hexagramme du destin"), true);
        inspecteur::AfficheHexagramme(page_, s_.donnees.HEXAGRAMMES, hexagramme,
                                      QStringLiteral("L'hexagramme du destin"));
    }
}

void Redaction::ecritElements()
{
    page_.Action(4);
    plateforme::Recordset& elements = s_.donnees.ELEMENTS;
    QStringList descriptions;
    if (elements.estOuvert())
    {
        elements.MoveFirst();
        if (elements.FindFirst(QStringLiteral("TypeEnergie"), 1))
            for (int i = 0; i < 5 && !elements.estEOF(); ++i, elements.MoveNext())
                descriptions << elements.Fields(QStringLiteral("Description")).toString();
    }
    if (descriptions.size() < 5)
        qWarning() << "Interprétation : la table ELEMENTS n'a pas ses cinq descriptions";
    noteChapitre(QStringLiteral("Rappel sur les éléments"));
    page_.TextRTF(QStringLiteral("{{\\fs32\\qc{\\b Rappel sur les éléments } \\par\\par "
                                 "\\fs32\\qc {\\b\\ul Les 5 éléments} \\par\\par ") +
                  descriptions.join(QStringLiteral("{\\par\\par}")) + QStringLiteral("}}"));
}

QString Redaction::blocRelation(int sorte, const QString& A, const QString& B, int mode,
                                const QString& gauche, const QString& droite, const QString& finLibelle,
                                const QString& cloture)
{
    const int code = composition::CalculeRelationElements(A, B, mode);
    return QStringLiteral("{\\i ") + gauche + QStringLiteral("<-->") + droite + finLibelle +
           texte::NettoieTexte(composition::TexteAspect(s_.reference, sorte, code)) + cloture;
}

QString Redaction::lignesAstresDecennie()
{
    const TypePalais* decennie = ctx_.periodes.NumPalaisDecennieCourante >= 1
                                     ? &ctx_.palais.TabPalais(ctx_.periodes.NumPalaisDecennieCourante)
                                     : nullptr;
    const TypePalais& destin = ctx_.palais.TabPalais(ctx_.theme.NumPalaisDestin);
    if (!decennie)
        return {};
    QString lignes;
    const auto ligne = [&](int d, int D)
    {
        QString a = QStringLiteral("%") + nombre(d) + QStringLiteral("%");
        QString b = QStringLiteral("%") + nombre(D) + QStringLiteral("%");
        lignes += QStringLiteral("Astre Décennie->Astre Destin : ") + marque(a) + QStringLiteral(" ") +
                  composition::DecritRelationElements(elementAstre(d), elementAstre(D)) +
                  QStringLiteral(" ") + marque(b) + QStringLiteral("\\par ");
    };
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
            if (decennie->AstresPrimaires(i) > 0 && destin.AstresPrimaires(j) > 0)
                ligne(decennie->AstresPrimaires(i), destin.AstresPrimaires(j));
    for (int k = 1; k <= 6; ++k)
    {
        const int symbole = ctx_.noms.CodesSymboles(k);
        for (int w = 1; w <= TypePalais::kLignes; ++w)
        {
            if (symbole <= 0 || decennie->AstresSecondaires(w) != symbole)
                continue;
            for (int j = 1; j <= 2; ++j)
                if (destin.AstresPrimaires(j) > 0)
                    ligne(symbole, destin.AstresPrimaires(j));
            for (int v = 1; v <= TypePalais::kLignes; ++v)
                if (destin.AstresSecondaires(v) == symbole)
                    ligne(symbole, symbole);
        }
    }
    return lignes;
}

void Redaction::ecritTerrain()
{
    const ResultatsCalendrier& cal = ctx_.calendrier;
    const ResultatsTheme& th = ctx_.theme;
    const auto maison = [&](int p)
    { return p >= 1 && p <= 12 ? ctx_.palais.TabPalais(p).NomSecteur : QString(); };
    const auto element = [&](int p)
    { return p >= 1 && p <= 12 ? texte::NettoieTexte(ctx_.palais.TabPalais(p).ElementBranche) : QString(); };
    const auto nuance = [&](int p)
    { return p >= 1 && p <= 12 ? texte::NettoieTexte(ctx_.palais.TabPalais(p).NuanceElement) : QString(); };
    const QString finNatal = QStringLiteral("(") + cal.NomArbreNatal + QStringLiteral(")}\\par ");
    const QString fin = QStringLiteral("}\\par ");
    const QString cloture = QStringLiteral("}\\par\\par ");

    noteChapitre(QStringLiteral("Étude du terrain de la destinée"));
    page_.TextRTF(QStringLiteral("\\par\\par{\\fs34\\b\\ul Étude du terrain de la destinée.}\\par\\par "
                                 "{\\fs20\\ql{\\i Cette étude préalable, indépendante de l'étude des astres, "
                                 "permet de savoir comment vous "
                                 "vous situez par rapport à l'univers, aux forces qui le régissent, quel est "
                                 "votre potentiel de réussite, "
                                 "quel est le fondement de votre personnalité.\\par Ce premier examen n'est "
                                 "qu'une indication : l'étude "
                                 "des astres qui suit viendra le confirmer ou au contraire le nuancer, et "
                                 "c'est elle qui aura le dernier "
                                 "mot.}}\\par\\par"));
    page_.TextRTF(
        QStringLiteral(
            "\\par{\\fs20\\ql{\\b\\ul Structure interne du natif - Rapport Tronc-racine<->Branche "
            "animale }\\par\\fs24 {\\fs20\\ql{\\i L'étude du rapport Tronc racine/Branche animale "
            "permet de définir les potentialités du natif, sur le plan de sa personnalité et de son "
            "caractère.}}\\par\\par") +
        blocRelation(-2, cal.TroncAnnee, cal.BrancheAnnee, 0, cal.NomTroncAnnee, cal.NuanceBrancheAnnee, fin,
                     QStringLiteral("}")));
    page_.TextRTF(
        QStringLiteral(
            "\\par\\par {\\fs20\\ql{\\b\\ul Confrontation du natif aux événements extérieurs - Rapport "
            "Secteur naissance<->Élément naissance }\\par\\fs20 {\\fs20\\ql{\\i L'étude du rapport "
            "Élément de naissance/Secteur de naissance permet de définir dans quelles ambiances le "
            "natif va évoluer tout au long de sa vie.}}\\par\\par ") +
        blocRelation(-3, th.ElementSecteurNatal, cal.ElementNatal, 1, th.ElementSecteurNatal,
                     cal.ElementNatal, finNatal, cloture));
    page_.TextRTF(
        QStringLiteral(
            "\\par{\\fs20\\ql{\\b\\ul Rapport des actions du natif avec son destin - Rapport Élément "
            "palais Personnalité<->Élément naissance }\\par\\fs24 {\\fs20\\ql{\\i L'étude du rapport "
            "Élément de naissance/Palais personnalité, permet de définir comment les actions du "
            "natif vont se répercuter sur la destinée de celui-ci.}}\\par\\par") +
        blocRelation(-4, element(th.NumPalaisDestin), cal.ElementNatal, 1, nuance(th.NumPalaisDestin),
                     cal.ElementNatal, finNatal, cloture));
    if (th.NumPalaisMaturite != th.NumPalaisDestin)
        page_.TextRTF(
            QStringLiteral("\\par{\\fs24\\ql{\\b\\ul Rapport des actions du natif avec son destin mature "
                           "- Élément Palais Maturité<->Élément Secteur naissance}\\par\\fs24 ") +
            blocRelation(-4, element(th.NumPalaisMaturite), th.ElementSecteurNatal, 1,
                         nuance(th.NumPalaisMaturite), th.ElementSecteurNatal, fin, cloture));
    const int decennie = ctx_.periodes.NumPalaisDecennieCourante;
    noteChapitre(QStringLiteral("Analyse du terrain par rapport aux périodes"));
    page_.TextRTF(
        QStringLiteral("\\par\\par{\\fs34\\b\\ul Analyse du terrain par rapport aux périodes}\\par\\par"
                       "\\par{\\fs28\\b{\\ul La Décennie ou Grande période}. Sous le signe : {\\b ") +
        maison(decennie) +
        QStringLiteral(
            "}}\\par{\\fs20\\ql{\\i Les énergies du destin sont toujours prépondérantes par rapport à celles "
            "de la "
            "décennie. Ainsi une mauvaise décennie n'apporte que des désagréments mineurs si le destin est "
            "bon. "
            "De la même manière, une bonne décennie n'apporte qu'un peu de répit dans un mauvais destin.}}"
            "\\par\\par \\par{\\fs20\\ql{\\b\\ul Rapport des actions du natif avec sa décennie - Élément "
            "palais "
            "Décennie<->Élément naissance }\\par\\fs24 ") +
        blocRelation(-4, element(decennie), cal.ElementNatal, 1, nuance(decennie), cal.ElementNatal, finNatal,
                     cloture));
    const QString lignes = lignesAstresDecennie();
    if (!lignes.isEmpty())
        page_.TextRTF(QStringLiteral("\\par{\\fs24\\ql{\\b\\ul Rapport entre les astres primaires "
                                     "Décennie<->Destin }\\par\\fs24 ") +
                      lignes + QStringLiteral("}\\par "));

    struct Periode
    {
        const char* titre;
        int portail;
        int sorte;
        const TextesPilier& pilier;
        const char* explication;
        const char* sousTitres[3];
    };
    const Periode periodes[] = {
        {"La Petite période",
         ctx_.periodes.PortailAnnee,
         -5,
         cal.anneeEtude,
         "La petite période donne des indications sur les événements de l'année. Ses influences pèsent moins "
         "que celles de la décennie, qui l'emporte toujours : une mauvaise année dans une bonne décennie "
         "n'apporte que de petits ennuis, une bonne année dans une mauvaise décennie un simple répit. "
         "L'année "
         "dont la qualité rejoint celle de la décennie, bonne avec bonne ou mauvaise avec mauvaise, est "
         "celle "
         "où se produisent les événements que la décennie annonce.",
         {"Structure interne du natif confrontée à la petite période ",
          "Les actions du natif confrontées à la petite période ",
          "Confrontation du natif aux événements extérieurs de la petite période "}},
        {"La période lunaire",
         ctx_.periodes.PortailMois,
         -8,
         cal.moisEtude,
         "La période mensuelle (ou lunaire) donne des indications sur les événements du mois. Ses influences "
         "pèsent moins que celles de la petite période, qui reste prépondérante : un mois difficile dans une "
         "bonne année ne laisse que des contrariétés passagères, un mois favorable dans une année pénible "
         "n'offre qu'une éclaircie. Le mois sert surtout à dater : il indique à quel moment les événements "
         "que "
         "la décennie et la petite période laissent prévoir ont le plus de chances de se réaliser.",
         {"Structure interne du natif confrontée à la période lunaire ",
          "Les actions du natif confrontées à la période lunaire",
          "Confrontation du natif aux événements extérieurs de la période lunaire "}},
        {"Le jour",
         ctx_.periodes.PortailJour,
         -8,
         cal.jourEtude,
         "Cette période donne des indications sur les événements du jour. Cependant leurs influences sont de "
         "moindre importance que celles de la période lunaire (qui est donc prépondérante). ",
         {"Structure interne du natif confrontée à ce jour ", "Les actions du natif confrontées au jour",
          "Confrontation du natif aux événements extérieurs du jour "}},
        {"Période duo-horaire",
         ctx_.periodes.PortailHeure,
         -8,
         cal.heureEtude,
         "Cette période donne des indications sur les événements de l'heure chinoise de la date d'étude. "
         "Cependant leurs influences sont de moindre importance que celles de la période du jour (qui est "
         "donc "
         "prépondérante). ",
         {"Structure interne du natif confrontée à cette heure ",
          "Les actions du natif confrontées à l'heure",
          "Confrontation du natif aux événements extérieurs de l'heure "}},
    };
    QString t;
    for (const Periode& p : periodes)
    {
        const auto sousTitre = [&](int i)
        {
            return QStringLiteral("{\\fs20\\ql{\\b\\ul ") + QString::fromUtf8(p.sousTitres[i]) +
                   QStringLiteral("}\\par\\fs24 ");
        };
        t += QStringLiteral("\\par\\par{\\fs28\\b{\\ul ") + QString::fromUtf8(p.titre) +
             QStringLiteral("}. Sous le signe : {\\b ") + maison(p.portail) + QStringLiteral("}}\\par") +
             QStringLiteral("{\\fs20\\ql{\\i ") + QString::fromUtf8(p.explication) +
             QStringLiteral("}}\\par\\par ");
        t += sousTitre(0) + blocRelation(p.sorte, cal.TroncAnnee, p.pilier.Tronc, 2, cal.NomTroncAnnee,
                                         p.pilier.NomTronc, fin, cloture);
        t += sousTitre(1) + blocRelation(p.sorte - 1, cal.BrancheAnnee, p.pilier.Branche, 3,
                                         cal.NuanceBrancheAnnee, p.pilier.NuanceBranche, fin, cloture);
        t += sousTitre(2) + blocRelation(p.sorte - 2, p.pilier.Element, cal.ElementNatal, 1,
                                         p.pilier.NomArbre, cal.NomArbreNatal, fin, cloture);
    }
    page_.TextRTF(t);
    page_.TextRTF(QStringLiteral(
        "\\par{\\fs24\\ql{\\b\\ul Définition de l'âge chinois dit Souei : }\\par\\fs24 L'âge d'une personne "
        "en "
        "Chine est calculé de façon bien particulière.\\par La vie passée dans le ventre de la mère compte "
        "déjà pour la première année.\\par L'enfant a donc 1 Souei le jour de sa naissance, puis gagne un "
        "Souei à chaque Nouvel An chinois qu'il franchit, et non à son anniversaire.\\par Les âges qui "
        "bornent les décennies du thème sont comptés de cette façon : ils s'entendent en Souei.}"));
}

bool Redaction::ecritSecteurs()
{
    coupeCommentee_ = false;
    neantCommentee_ = false;
    const QVector<CaseSecteur> cases = OrdreSecteurs(ctx_);
    for (int i = 0; i < cases.size(); ++i)
    {
        if (!avance())
            return false;
        page_.Action(4);
        if (i == 0)
            noteChapitre(QStringLiteral("Analyse par secteur"));
        noteChapitre(cases[i].secteur == 13 ? QStringLiteral("Maturité")
                                            : ctx_.palais.TabPalais(cases[i].palais).NomSecteur.trimmed(),
                     true);
        ecritCase(i + 1, cases[i]);
    }
    return true;
}

void Redaction::ecritCase(int numCase, const CaseSecteur& c)
{
    const int P = c.palais;
    if (P < 1 || P > 12)
        return;
    const TypePalais& palais = ctx_.palais.TabPalais(P);
    const int a = palais.DebutDecennie;
    const QString span =
        QStringLiteral("[") + nombre(a) + QStringLiteral("-") + nombre(a + 9) + QStringLiteral("] Souei");
    const QString nom = palais.NomSecteur.trimmed();
    const bool maturite = c.secteur == 13;
    QString t;
    if (numCase == 1 && ctx_.theme.NumPalaisMaturite == ctx_.theme.NumPalaisDestin)
        t = QStringLiteral(
                "{\\fs32\\ql\\par\\par{\\b\\ul Étude de la Personnalité et de la Maturité.  Décennie : ") +
            span + QStringLiteral(" Palais : ") + nom + QStringLiteral("} \\par ");
    else if (numCase == 1)
        t = QStringLiteral("{\\fs32\\ql\\par\\par{\\b\\ul Étude de la Personnalité.   Décennie : ") + span +
            QStringLiteral(" Palais : ") + nom + QStringLiteral("} \\par ");
    else if (maturite)
        t = QStringLiteral("{\\fs32\\ql\\par\\par{\\b\\ul Étude de la Maturité.  Décennie : ") + span +
            QStringLiteral(" Palais : ") + nom + QStringLiteral("} \\par ");
    else
        t = QStringLiteral("{\\fs32\\ql\\par\\par{\\b\\ul Palais : ") + nom +
            QStringLiteral("   Décennie : ") + span + QStringLiteral("} \\par ");
    t += QStringLiteral(" \\fs24\\ql{\\i ") + palais.Animal.trimmed() + QStringLiteral(" Élément : ") +
         palais.ElementBranche + QStringLiteral("} \\par ");
    t += palais.Parite == QLatin1String("+") ? QStringLiteral(" \\fs24\\ql{\\i Parité : Yang}\\par ")
                                             : QStringLiteral(" \\fs24\\ql{\\i Parité : Yin}\\par ");
    t += QStringLiteral(" \\fs24\\ql{\\i Qualité : ") + palais.ElementBranche.trimmed() +
         QStringLiteral("}\\par ");
    t += QStringLiteral(" \\fs24\\ql{\\i Élément destinée : ") + ctx_.calendrier.ElementNatal +
         QStringLiteral("} \\par\\par \\fs32{\\ul Définition du secteur d'étude}\\par }");
    page_.TextRTF(t);

    const composition::LigneSecteur* secteur = s_.reference.trouveSecteur(c.secteur);
    QString definition = secteur ? secteur->Description : QString();
    if (definition.trimmed().isEmpty())
        qWarning() << "Interprétation : pas de définition pour le secteur" << c.secteur;
    else
        EncadreTexte(page_, 100, 0, QStringLiteral("{\\fs14 ") + marque(definition) + QStringLiteral("}"));
    page_.TextRTF(QStringLiteral("\\par\\par "));

    const QString barres = texteBarres(P, nom);
    if (!barres.isEmpty())
        EncadreTexte(page_, 100, 0, barres);

    // Un titre sans astre sous lui ne s'imprime pas.
    if (palais.AstresPrimaires(1) != 0)
        page_.TextRTF(
            QStringLiteral("{\\par\\par\\fs30{\\ul Commentaires détaillés des astres Primaires}\\par}"));
    for (int k = 1; k <= TypePalais::kLignes && palais.AstresPrimaires(k) != 0; ++k)
        ecritPrimaire(palais.AstresPrimaires(k), P);

    page_.TextRTF(QStringLiteral("{\\fs20{\\ul Repérage des groupes d'astres.}\\par ") +
                  composition::RedigeForceGroupes(ctx_, s_.reference, s_.etat, c.secteur, P) +
                  QStringLiteral("}"));
    if (numCase <= 3)
    {
        ecritSecondaires(P, false);
        ecritSecondaires(P, true);
    }
    const int n = (P - ctx_.theme.NumPalaisDestin + 12) % 12 + 1;
    page_.TextRTF(QStringLiteral("{{\\fs28{\\ul Aspects des astres du palais.}\\par ") +
                  composition::RedigeAspectsSecteur(ctx_, s_.reference, s_.etat, n, P) + QStringLiteral("}") +
                  composition::EvalueCombinaisons(ctx_, s_.reference, s_.etat, n, P) + QStringLiteral("}"));
}

QString Redaction::texteBarres(int P, const QString& nom)
{
    const TypePalais& palais = ctx_.palais.TabPalais(P);
    const bool yang =
        ctx_.calendrier.QualiteAnneeEtude.compare(QLatin1String("Yang"), Qt::CaseInsensitive) == 0;
    const bool yin =
        ctx_.calendrier.QualiteAnneeEtude.compare(QLatin1String("Yin"), Qt::CaseInsensitive) == 0;
    const bool accord =
        (palais.Parite == QLatin1String("+") && yang) || (palais.Parite == QLatin1String("-") && yin);
    struct Barre
    {
        int palais;
        const char* nom;
        int numAstre;
        int pctAccord;
        bool* commentee;
        QString* ou;
    };
    Barre barres[] = {
        {ctx_.astres.PalaisBarreCoupe, "Barre de Coupe", 99, 80, &coupeCommentee_, &palaisCoupe_},
        {ctx_.astres.PalaisBarreNeant, "Barre de Néant", 105, 70, &neantCommentee_, &palaisNeant_},
    };
    QString t;
    for (Barre& b : barres)
    {
        if (b.palais < 1 || (b.palais != P && b.palais % 12 + 1 != P))
            continue;
        const int pct = accord ? b.pctAccord : 100 - b.pctAccord;
        t += QStringLiteral("{\\fs16{\\fs26\\b Le secteur ") + nom +
             QStringLiteral(" est barré par la {\\b ") + QString::fromUtf8(b.nom) +
             QStringLiteral("}}\\par\\par L'effet de la barre s'exprime à ") + nombre(pct) +
             QStringLiteral("% dans ce palais.\\par\\par ");
        if (*b.commentee)
            t += QStringLiteral("{Voir le commentaire de la barre fait dans le palais {\\b ") + *b.ou +
                 QStringLiteral("}.}");
        else
        {
            *b.ou = nom;
            *b.commentee = true;
            const QVariant description = champAstre(b.numAstre, QStringLiteral("Decription"));
            if (!description.isNull())
                t += QStringLiteral("{") + marque(description.toString()) + QStringLiteral("}");
        }
        t += QStringLiteral("}");
    }
    return t;
}

void Redaction::ecritPrimaire(int n, int P)
{
    const TypePalais& palais = ctx_.palais.TabPalais(P);
    page_.TextRTF(QStringLiteral("{\\fs24\\ql{\\b\\i Description astre : ") + nomAstre(n) +
                  marqueBrillance(n, P) + QStringLiteral("}}\\par"));
    struct Liste
    {
        QString champ;
        const char* libelle;
        const char* phrase;
    };
    const composition::FicheAstreComposition& assistants = s_.reference.astres(n);
    const std::pair<const QString*, Liste> listes[] = {
        {&assistants.AssistantsAttitresPrivilegies,
         {{},
          "attitrés privilégiés",
          " {\\fs14\\ul\\i Cet astre n'a pas d'assistants attitrés privilégiés.}"}},
        {&assistants.AssistantsAttitres,
         {{}, "attitrés", " {\\fs14\\ul\\i Cet astre n'a pas d'assistants attitrés.} "}},
        {&assistants.AssistantsCommuns,
         {{}, "attitrés communs", " {\\fs14\\ul\\i Cet astre n'a pas d'assistants communs.} "}},
        {&assistants.AssistantsCollectifs,
         {{}, "collectifs", " {\\fs14\\ul\\i Cet astre n'a pas d'assistants collectifs.} "}},
    };
    for (const auto& [valeur, liste] : listes)
    {
        if (valeur->isNull())
        {
            page_.TextRTF(QString::fromUtf8(liste.phrase));
            continue;
        }
        const composition::TableauAssistants tableau =
            composition::EditeTableauAssistants(ctx_, P, *valeur, QString::fromUtf8(liste.libelle));
        bool local = false;
        bool& enCours = suivi_.TableauAssistantsEnCours ? *suivi_.TableauAssistantsEnCours : local;
        AjouteTableauAssistants(page_, enCours,
                                page::LisTableau(QString::fromLatin1(composition::TableauAssistants::kFormat),
                                                 tableau.texteEntete(), tableau.texteCorps(),
                                                 composition::TableauAssistants::kOmbreEntete,
                                                 composition::TableauAssistants::kOmbreCorps));
    }
    const QString Ep = palais.ElementBranche.trimmed();
    const QString Ea = elementAstre(n);
    const QString En = ctx_.calendrier.ElementNatal.trimmed();
    const bool parite = (palais.Parite == QLatin1String("+")) == ctx_.panneauNaissance.Homme;
    page_.TextRTF(
        QStringLiteral(
            "\\par{\\fs14\\b\\ul Parité Yin/Yang de l'astre  (valable durant les périodes)}\\par ") +
        (parite
             ? QStringLiteral(
                   "{\\fs14 Il y a parité entre l'astre et le palais qu'il occupe. Ceci favorise de "
                   "façon importante l'action de l'astre. }\\par\\par ")
             : QStringLiteral("{\\fs14 Il n'y a pas parité entre l'astre et le palais qu'il occupe. Ceci ne "
                              "favorise pas l'expression de l'astre.}\\par\\par ")) +
        QStringLiteral(
            "{\\fs14\\b\\ul Caractérisation du circuit Palais->Astre->Élément de la destinée (valable "
            "durant les périodes)} \\par {\\fs14\\i Ci-dessous est décrit le circuit par les éléments. "
            "Puis son expression est caractérisée.}\\par {\\fs14 ") +
        Ep + QStringLiteral("->") + Ea + QStringLiteral("->") + En +
        QStringLiteral("}\\par {\\fs14 {\\b Palais->Astre : } Le palais ") +
        composition::DecritRelationElements(Ep, Ea) +
        QStringLiteral(" l'Astre    {\\b Astre->Élément de la destinée : } L'astre ") +
        composition::DecritRelationElements(Ea, En) + QStringLiteral(" l'élément du natif.}\\par\\par "));
    const QVariant meta = champAstre(n, QStringLiteral("DescMeta"));
    if (!meta.isNull())
        page_.TextRTF(QStringLiteral("{\\fs20\\b\\ul Aspects Métaphysiques de l'Astre}\\par\\fs20 ") +
                      marque(meta.toString()) + QStringLiteral(" \\par\\par"));
    page_.TextRTF(QStringLiteral("{\\fs20\\b\\ul Aspects exotériques de l'astre}\\par \\fs20\\ql{") +
                  marque(champAstre(n, QStringLiteral("Decription")).toString()) +
                  QStringLiteral(" } \\par\\par}"));
}

void Redaction::ecritSecondaires(int P, bool tertiaires)
{
    const TypePalais& palais = ctx_.palais.TabPalais(P);
    bool titrePose = false;
    for (int k = 1; k <= TypePalais::kLignes; ++k)
    {
        const int n = tertiaires ? palais.AstresTertiaires(k) : palais.AstresSecondaires(k);
        if (n < 1 || n > TablesAstres::kNombre)
            continue;
        // Le titre vient avec le premier astre : sans astre, pas de titre.
        if (!std::exchange(titrePose, true))
            page_.TextRTF(
                tertiaires
                    ? QStringLiteral("{\\fs28{\\ul Commentaires détaillés des astres Tertiaires}\\par}")
                    : QStringLiteral("{\\fs28{\\ul Commentaires détaillés des astres Secondaires}\\par }"));
        page_.TextRTF(QStringLiteral("{\\fs24\\ql\\b\\i Description astre : ") + nomAstre(n) +
                      marqueBrillance(n, P) + QStringLiteral("} \\par "));
        const QVariant meta = champAstre(n, QStringLiteral("DescMeta"));
        if (!meta.isNull())
            page_.TextRTF(QStringLiteral("{\\fs20\\b\\ul Aspects Métaphysiques }\\par ") +
                          marque(meta.toString()) + QStringLiteral(" \\par\\par "));
        page_.TextRTF(QStringLiteral("{\\fs20\\ql {\\b\\ul Aspects exotériques }\\par ") +
                      marque(champAstre(n, QStringLiteral("Decription")).toString()) +
                      QStringLiteral(" } \\par\\par "));
    }
}

QString Redaction::remarqueCircuit(int n, int P) const
{
    const FicheAstre* f = fiche(n);
    const TypePalais& palais = ctx_.palais.TabPalais(P);
    QString remarque;
    const QString qualite = f ? f->Qualite.trimmed() : QString();
    if (!qualite.isEmpty())
    {
        const QString qualitePalais =
            palais.Parite.trimmed() == QLatin1String("+") ? QStringLiteral("Yang") : QStringLiteral("Yin");
        remarque =
            QStringLiteral("Qualité palais : ") + qualitePalais + QStringLiteral(" <-> Qualité Astre : ") +
            qualite +
            (qualite.compare(qualitePalais, Qt::CaseInsensitive) == 0 ? QStringLiteral(" => Harmonie")
                                                                      : QStringLiteral(" => Dissonance")) +
            QChar(13);
    }
    const QString ep = palais.ElementBranche.trimmed();
    const QString ea = elementAstre(n);
    return remarque + QStringLiteral("Décennie->Étoile=") + composition::DetermineEtatEnergie(ep, ea) +
           QStringLiteral(", Étoile->Année=") +
           composition::DetermineEtatEnergie(ea, ctx_.calendrier.ElementArbreEtude.trimmed()) +
           QStringLiteral(", Étoile->Destinée=") +
           composition::DetermineEtatEnergie(ea, ctx_.calendrier.ElementNatal.trimmed());
}

bool Redaction::ecritCircuits()
{
    page_.Action(4);
    page_.FontSize = 7;
    noteChapitre(QStringLiteral("Analyse des éléments par décennie"));
    page_.TextRTF(QStringLiteral("{\\fs32\\qc{\\b Analyse des éléments par décennie }}"));
    // Les colonnes des éléments à 1100 twips pour que « palais/décennie » tienne dans sa cellule,
    // les remarques à 4200 : 1440 + 4 x 1100 + 4200 = 10040 twips, dans la largeur imprimable d'une
    // A4 aux marges de 720 twips (10466), sans réduction.
    const QString format = QStringLiteral("+1440|+^1100|+^1100|+^1100|+^1100|+^4200;");
    const QString entetes[] = {
        QStringLiteral(
            "Astre Primaire|Élément décennie|Élément année étude|Élément Astre|Élément destiné|Remarques;"),
        QStringLiteral("Astre Secondaire|Élément palais/décennie|Élément année étude|Élément Astre|Élément "
                       "destiné|Remarques;"),
        QStringLiteral("Astre Tertiaire|Élément palais/décennie|Élément année étude|Élément Astre|Élément "
                       "destiné|Remarques;"),
    };
    const page::Couleur teintes[] = {0x808080, 0xC0C0C0, 0x00FFFF};
    for (int d = 1; d <= 12; ++d)
    {
        if (!avance())
            return false;
        const int age = (d - 1) * 10 + ctx_.theme.NumCuc;
        int P = 0;
        for (int z = 1; z <= 12 && P == 0; ++z)
            if (ctx_.palais.TabPalais(z).DebutDecennie == age)
                P = z;
        const TypePalais vide;
        const TypePalais& palais = P ? ctx_.palais.TabPalais(P) : vide;
        // Les lignes des trois tableaux d'abord : un tableau sans astre ne montre pas son seul
        // en-tête, et le circuit sans aucun astre n'a pas de titre.
        QString corps[3];
        for (int colonne = 0; colonne < 3; ++colonne)
            for (int k = 1; k <= TypePalais::kLignes && P; ++k)
            {
                const int n = colonne == 0   ? palais.AstresPrimaires(k)
                              : colonne == 1 ? palais.AstresSecondaires(k)
                                             : palais.AstresTertiaires(k);
                if (n == 0 && colonne == 0)
                    break;
                const FicheAstre* f = fiche(n);
                if (!f)
                    continue;
                corps[colonne] += f->nomFrancaisAstre + QStringLiteral("|") + palais.ElementBranche +
                                  QStringLiteral("|") + ctx_.calendrier.ElementArbreEtude +
                                  QStringLiteral("|") + f->Element + QStringLiteral("|") +
                                  ctx_.calendrier.ElementNatal + QStringLiteral("|") + remarqueCircuit(n, P) +
                                  QStringLiteral(";");
            }
        const bool circuit =
            std::any_of(std::begin(corps), std::end(corps), [](const QString& c) { return !c.isEmpty(); });
        page_.TextRTF(
            QStringLiteral("{\\fs32\\ql\\par\\par{\\b\\ul Décennie : [") + nombre(age) + QStringLiteral("-") +
            nombre(age + 9) + QStringLiteral("] Palais : ") + palais.NomSecteur +
            QStringLiteral("} \\par  \\fs24\\ql{\\i ") + palais.Animal + QStringLiteral(" Élément : ") +
            palais.ElementBranche + QStringLiteral("} \\par  \\fs24\\ql{\\i Élément destinée : ") +
            ctx_.calendrier.ElementNatal + QStringLiteral("} \\par") +
            (circuit ? QStringLiteral("\\par  \\ql\\fs24 {\\b\\ul Circuit des étoiles} \\par ") : QString()) +
            (corps[0].isEmpty() ? QString() : QStringLiteral("{\\i Étoiles Primaires}\\par")) +
            QStringLiteral("}"));
        for (int colonne = 0; colonne < 3; ++colonne)
        {
            if (colonne > 0 && !avance())
                return false;
            if (!corps[colonne].isEmpty())
                page_.AddTable(format, entetes[colonne], corps[colonne], teintes[colonne], 0xFFFFFF);
        }
    }
    return true;
}

} // namespace

FinInterpretation Interpretation(page::ControlePage& vsprinter, SourcesInterpretation sources,
                                 const ChoixChapitres& choix, SuiviInterpretation& suivi)
{
    Redaction redaction(vsprinter, sources, choix, suivi);
    return redaction.ecrit();
}

} // namespace rapports
