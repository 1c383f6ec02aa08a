-- Table ASPECTS : règles d'interprétation et textes fixes des rapports.
-- Ordre : rang de la ligne, clé de la table ; les lignes se lisent dans cet ordre, et les règles
-- d'une même sorte et d'un même secteur se suivent (les parcours s'arrêtent à la première ligne
-- d'une autre sorte ou d'un autre secteur).
-- TypeAspect : 1 règles de secteur par les astres primaires, 2 significations des astres d'un
-- secteur, 3 combinaisons d'une période, 4 lectures de l'année d'étude (un texte par astre que
-- l'année replace et par secteur ; numaspect = l'astre, combinaison = le secteur), 100 texte des
-- ancêtres d'un astre (combinaison = son numéro) ; -1 textes du thème médical (numaspect 0 à 4),
-- -2 à -10 rapports d'éléments (numaspect = code de relation 0 à 5, 0 quand un terme n'a pas
-- d'élément), -11 page de garde des rapports, -12 introduction de l'uranologie.
-- Rangs : 1100 à 1934 pour la sorte 1 (fichiers ASPECTS_secteurs_*.sql), 10000 × secteur
-- et de dix en dix pour la sorte 2 (fichiers ASPECTS_significations_*.sql : une règle s'insère entre
-- deux autres sans renuméroter), 5000 à 5999 pour la sorte 3 (fichiers
-- ASPECTS_combinaisons_*.sql), 6000 à 6118 pour la sorte 4 (fichier ASPECTS_annuels.sql, 10 rangs
-- par secteur), 8000 pour la sorte 100, 9000 pour les textes fixes.
-- Les rapports d'éléments suivent le cycle d'engendrement (Eau → Bois → Feu → Terre → Métal)
-- et de contrôle de la tradition vietnamienne courante (ngũ hành sinh khắc) ; la qualité
-- cosmique suit la règle « âm dương thuận lý » : cohérente pour un homme né une année Yang ou une
-- femme née une année Yin. Les textes fixes s'écrivent tels quels, sans marque d'astre.
CREATE TABLE ASPECTS (
    Ordre INTEGER PRIMARY KEY,
    TypeAspect INTEGER NOT NULL,
    numaspect INTEGER,
    combinaison TEXT,
    Exclusion TEXT,
    Description TEXT
);

-- Les règles de secteur (sorte 1) sont dans ASPECTS_secteurs_1_6.sql et ASPECTS_secteurs_7_13.sql,
-- lus après ce fichier.

-- Les significations des astres d'un secteur (sorte 2) sont dans les fichiers
-- ASPECTS_significations_*.sql, lus après celui-ci. Chaque secteur y lit aussi un cycle de douze
-- astres dont chaque palais porte un (cycle de longévité, du Grand Maître de l'Année ou du
-- Lettré, selon la lecture d'école du secteur) : tout palais y trouve au moins une signification.

-- Les combinaisons d'une période (sorte 3) sont dans les fichiers ASPECTS_combinaisons_*.sql,
-- lus après celui-ci.

-- Ancêtres et tombe, par astre (sorte 100) : lus au secteur de l'Individualité.
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, combinaison, Exclusion, Description) VALUES
(8000, 100, NULL, '104', NULL, '⟦0 L''%104% évoque un ancêtre de rang élevé, chef de famille respecté.⟧ ⟦0 Sa tombe est dans un lieu élevé et bien entretenu.⟧'),
(8001, 100, NULL, '83', NULL, '⟦0 Le %83% évoque un ancêtre qui a bâti le patrimoine familial.⟧ ⟦0 Sa sépulture est solide et bien orientée.⟧'),
(8002, 100, NULL, '111', NULL, '⟦0 Le %111% évoque un ancêtre militaire ou commerçant, énergique et prospère.⟧ ⟦0 Sa tombe est proche d''un lieu de passage.⟧'),
(8003, 100, NULL, '93', NULL, '⟦0 Le %93% évoque un ancêtre lettré ou fonctionnaire, apprécié pour sa droiture.⟧'),
(8004, 100, NULL, '69', NULL, '⟦0 Avec les %69%, la mémoire familiale garde un ancêtre mort loin des siens ou de mort violente.⟧ ⟦0 Sa tombe est isolée.⟧'),
(8005, 100, NULL, '45', NULL, '⟦0 Le %45% évoque un ancêtre qui a quitté le pays natal.⟧ ⟦0 Sa sépulture a été déplacée ou négligée.⟧'),
(8006, 100, NULL, '34', NULL, '⟦0 L''%34% évoque un ancêtre au caractère entier, mêlé à des affaires de justice ou d''administration.⟧'),
(8007, 100, NULL, '67', NULL, '⟦0 Le %67% évoque un ancêtre aux passions vives, artiste ou commerçant.⟧ ⟦0 Sa tombe est près de l''eau.⟧'),
(8008, 100, NULL, '70', NULL, '⟦0 Le %70% évoque un ancêtre habile, artisan ou conseiller.⟧ ⟦0 Sa tombe est entourée d''arbres.⟧'),
(8009, 100, NULL, '63', NULL, '⟦0 La %63% évoque une aïeule bienveillante dont la protection accompagne [le natif|la native].⟧ ⟦0 Sa tombe est proche d''un cours d''eau.⟧'),
(8010, 100, NULL, '71', NULL, '⟦0 L''%71% évoque un ancêtre paisible, mort jeune ou sans descendance directe.⟧'),
(8011, 100, NULL, '81', NULL, '⟦0 La %81% évoque un ancêtre guérisseur ou religieux.⟧ ⟦0 Sa tombe est dans un lieu calme et protégé.⟧'),
(8012, 100, NULL, '8', NULL, '⟦0 La %8% évoque un ancêtre dont la mémoire s''est perdue.⟧ ⟦0 Sa tombe est difficile à retrouver.⟧'),
(8013, 100, NULL, '64', NULL, '⟦0 Le %64% évoque un aïeul actif et renommé.⟧ ⟦0 Sa tombe est exposée au soleil, sur un terrain dégagé.⟧');

-- Thème médical : la qualité cosmique.
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, Description) VALUES
(9001, -1, 0, 'La qualité cosmique compare la polarité de l''année de naissance au sexe [du natif|de la native]. Quand elles s''accordent, l''énergie circule dans le sens de la nature et le terrain se défend de lui-même ; quand elles s''opposent, [le natif|la native] doit compenser par l''hygiène de vie ce que le ciel ne lui donne pas d''emblée.'),
(9002, -1, 1, 'Femme née une année Yin : l''énergie suit sa pente naturelle. Le terrain est réceptif et se régénère bien par le repos, le sommeil et une alimentation régulière ; les troubles viennent surtout des excès de fatigue et des émotions retenues, qu''il faut laisser s''exprimer.'),
(9003, -1, 2, 'Femme née une année Yang : l''énergie va à contre-courant de sa nature. Le terrain est actif mais s''épuise vite ; il demande des rythmes réguliers, des temps de retrait et une attention aux énergies les plus sollicitées, celles du Foie et du Cœur en premier.'),
(9004, -1, 3, 'Homme né une année Yang : l''énergie suit sa pente naturelle. Le terrain est robuste et réagit vite aux agressions ; le risque vient plutôt de l''abus de ses forces, du surmenage et des excès de table, que la constitution supporte longtemps avant de s''en ressentir.'),
(9005, -1, 4, 'Homme né une année Yin : l''énergie va à contre-courant de sa nature. Le terrain a moins de réserve et se refroidit facilement ; il gagne à l''exercice modéré, à la chaleur et à une nourriture tonique, et à ne pas laisser traîner les petites fatigues.');

-- Rapport du tronc et de la branche de l'année de naissance (tronc = A, branche = B).
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, Description) VALUES
(9010, -2, 0, 'Le tronc ou la branche de l''année de naissance n''a pu être rapporté à un élément : le rapport entre la racine et la branche animale ne peut être établi.'),
(9011, -2, 1, 'Le tronc engendre la branche (can sinh chi) : [le natif|la native] donne [de lui-même|d''elle-même] à son entourage. [Il est généreux, travailleur|Elle est généreuse, travailleuse] et serviable, mais ses efforts profitent d''abord aux autres ; [il|elle] réussit par la peine qu''[il|elle] se donne plus que par la chance.'),
(9012, -2, 2, 'La branche engendre le tronc (chi sinh can) : le milieu nourrit [le natif|la native]. C''est le rapport le plus favorable : aides de la famille, occasions qui se présentent d''elles-mêmes, santé soutenue ; il lui reste à ne pas s''endormir sur ce qu''[il|elle] reçoit.'),
(9013, -2, 3, 'Le tronc et la branche sont du même élément (can chi đồng hành) : la personnalité est d''une pièce. [Le natif|La native] est [constant, sûr|constante, sûre] de ses choix et difficile à détourner de sa voie ; la même force peut [le rendre obstiné|la rendre obstinée].'),
(9014, -2, 4, 'La branche contrôle le tronc (chi khắc can) : le milieu pèse sur [le natif|la native]. Les appuis manquent et les efforts rendent peu. ⟦reussite- Les débuts de la vie sont difficiles ; la réussite vient tard, après des épreuves qui forgent le caractère.⟧'),
(9015, -2, 5, 'Le tronc contrôle la branche (can khắc chi) : [le natif|la native] impose sa volonté à son milieu. [Il est volontaire, entreprenant|Elle est volontaire, entreprenante] et souvent en lutte ; [il|elle] obtient ce qu''[il|elle] veut, mais au prix de tensions avec ses proches et d''une fatigue qu''[il|elle] doit ménager.');

-- Rapport de l'élément du secteur de naissance (bureau, A) et de l'élément natal (B).
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, Description) VALUES
(9020, -3, 0, 'L''élément du bureau de naissance ou l''élément natal manque : le rapport entre le cadre de vie et la personne ne peut être établi.'),
(9021, -3, 1, 'Le bureau engendre l''élément natal (cục sinh mệnh) : le cadre de vie soutient la personne. Les circonstances servent [le natif|la native], ses projets trouvent un terrain prêt et sa santé est bien défendue ; c''est la configuration la plus heureuse.'),
(9022, -3, 2, 'L''élément natal engendre le bureau (mệnh sinh cục) : la personne nourrit son cadre de vie. [Le natif|La native] donne beaucoup pour bâtir sa situation et s''épuise à soutenir les siens ; [il|elle] réussit, mais par l''effort et le sacrifice.'),
(9023, -3, 3, 'Le bureau et l''élément natal sont du même élément : la personne et son cadre de vie s''accordent. [Le natif|La native] se sent à sa place, avance sans heurts et garde ce qu''[il|elle] a acquis ; [il|elle] doit se garder de l''immobilisme.'),
(9024, -3, 4, 'L''élément natal contrôle le bureau (mệnh khắc cục) : la personne domine son cadre de vie. [Le natif|La native] transforme son milieu par sa volonté ; la réussite est réelle, mais chaque conquête coûte et use les forces.'),
(9025, -3, 5, 'Le bureau contrôle l''élément natal (cục khắc mệnh) : le cadre de vie afflige la personne. [Le natif|La native] rencontre des obstacles qui ne dépendent pas [de lui|d''elle] et des appuis qui se dérobent ; la patience, la prudence et l''aide des astres favorables sont ses recours. ⟦sante- Sa santé est fragile.⟧');

-- Rapport de l'élément d'un palais (Personnalité, Maturité, décennie : A) et de l'élément du natif (B).
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, Description) VALUES
(9030, -4, 0, 'L''élément de ce palais ou celui [du natif|de la native] manque : leur rapport ne peut être établi.'),
(9031, -4, 1, 'Le palais engendre l''élément [du natif|de la native] : ce domaine [le|la] nourrit. Ce qui s''y joue lui apporte des forces, des aides et des occasions ; [il|elle] peut s''y appuyer sans crainte.'),
(9032, -4, 2, 'L''élément [du natif|de la native] engendre le palais : [le natif|la native] nourrit ce domaine. [Il|Elle] y dépense son énergie et y donne plus qu''[il|elle] ne reçoit ; les résultats viennent, mais à la mesure de l''effort fourni.'),
(9033, -4, 3, 'Le palais est du même élément que [le natif|la native] : ce domaine lui ressemble. [Il|Elle] s''y sent chez [lui|elle] et y agit avec aisance ; l''excès d''une même énergie peut pourtant [le|la] rendre rigide.'),
(9034, -4, 4, 'L''élément [du natif|de la native] contrôle le palais : [le natif|la native] maîtrise ce domaine. [Il|Elle] y impose sa marque et en tire profit, au prix d''une vigilance constante et d''une certaine dureté.'),
(9035, -4, 5, 'Le palais contrôle l''élément [du natif|de la native] : ce domaine l''éprouve. Les difficultés y viennent de l''extérieur et contrarient ses efforts ; la prudence et la patience y valent mieux que l''affrontement.');

-- L'année d'étude : rapport des troncs (natal A, année B).
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, Description) VALUES
(9040, -5, 0, 'Le tronc natal ou celui de l''année étudiée n''a pu être rapporté à un élément : le rapport des troncs de l''année ne peut être établi.'),
(9041, -5, 1, 'Le tronc natal engendre le tronc de l''année : [le natif|la native] donne [de lui-même|d''elle-même] cette année. [Il|Elle] prend des initiatives, aide, investit ; l''année lui demande plus qu''elle ne lui rend, mais ce qu''[il|elle] sème portera plus tard.'),
(9042, -5, 2, 'Le tronc de l''année engendre le tronc natal : l''année soutient [le natif|la native]. Ses projets personnels trouvent appui, ses démarches aboutissent et sa réputation grandit ; c''est une année pour avancer.'),
(9043, -5, 3, 'Le tronc de l''année est du même élément que le tronc natal : l''année double les forces [du natif|de la native]. Sa volonté s''affirme et ses entreprises avancent, mais la concurrence se durcit et l''entêtement [le|la] guette.'),
(9044, -5, 4, 'Le tronc de l''année contrôle le tronc natal : l''année met la volonté [du natif|de la native] à l''épreuve. Oppositions, autorité contestée, projets retardés ; il vaut mieux consolider que se lancer.'),
(9045, -5, 5, 'Le tronc natal contrôle le tronc de l''année : [le natif|la native] domine les circonstances de l''année. [Il|Elle] peut imposer ses vues et obtenir des résultats, au prix d''efforts soutenus et de tensions avec ceux qui lui résistent.');

-- L'année d'étude : rapport des branches (natale A, année B).
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, Description) VALUES
(9050, -6, 0, 'La branche natale ou celle de l''année étudiée n''a pu être rapportée à un élément : le rapport des branches de l''année ne peut être établi.'),
(9051, -6, 1, 'La branche natale engendre celle de l''année : [le natif|la native] soutient son entourage cette année. Les siens comptent sur [lui|elle], les dépenses domestiques augmentent ; sa santé demande du repos.'),
(9052, -6, 2, 'La branche de l''année engendre la branche natale : l''année est douce au quotidien. La famille, le logement et la santé vont bien, et [le natif|la native] reçoit des appuis concrets.'),
(9053, -6, 3, 'La branche de l''année est du même élément que la branche natale : l''année ressemble [au natif|à la native]. La vie matérielle est stable, les habitudes se renforcent ; l''année convient mieux pour entretenir que pour changer.'),
(9054, -6, 4, 'La branche de l''année contrôle la branche natale : l''année bouscule la vie matérielle. Déménagements subis, soucis domestiques, fatigue ; il faut surveiller la santé et éviter les engagements lourds.'),
(9055, -6, 5, 'La branche natale contrôle celle de l''année : [le natif|la native] tient sa vie matérielle en main. [Il|Elle] peut changer de cadre, acquérir ou réorganiser, mais chaque changement se gagne par l''effort.');

-- L'année d'étude : rapport des éléments (année A, natal B).
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, Description) VALUES
(9060, -7, 0, 'L''élément de l''année étudiée ou l''élément natal manque : le rapport des éléments de l''année ne peut être établi.'),
(9061, -7, 1, 'L''élément de l''année engendre l''élément natal : l''année est porteuse. Les énergies du ciel vont dans le sens [du natif|de la native] ; c''est le moment de lancer ce qui lui tient à cœur.'),
(9062, -7, 2, 'L''élément natal engendre celui de l''année : l''année puise dans les forces [du natif|de la native]. [Il|Elle] avance, mais en donnant beaucoup ; [il|elle] doit choisir ses combats et se ménager.'),
(9063, -7, 3, 'L''année est du même élément que [le natif|la native] : ses forces sont doublées. L''année accentue ses qualités comme ses défauts ; la mesure est sa meilleure alliée.'),
(9064, -7, 4, 'L''élément natal contrôle celui de l''année : [le natif|la native] maîtrise l''année. [Il|Elle] en tire parti par le travail et la décision ; les gains sont réels mais durement acquis.'),
(9065, -7, 5, 'L''élément de l''année contrôle l''élément natal : l''année est contraire. Les obstacles viennent du dehors, la santé est plus fragile ; prudence dans les affaires et dans les déplacements.');

-- Mois lunaire, jour et heure : rapport des troncs (natal A, période B).
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, Description) VALUES
(9070, -8, 0, 'Le tronc natal ou celui de la période n''a pu être rapporté à un élément : leur rapport ne peut être établi.'),
(9071, -8, 1, 'Le tronc natal engendre celui de la période : moment de donner. [Le natif|La native] prend les devants, rend service et prépare l''avenir plus qu''[il|elle] ne récolte.'),
(9072, -8, 2, 'Le tronc de la période engendre le tronc natal : moment favorable aux démarches. Rendez-vous, demandes et signatures trouvent un accueil bienveillant.'),
(9073, -8, 3, 'Le tronc de la période est du même élément que le tronc natal : moment d''affirmation. [Le natif|La native] se sent [sûr de lui|sûre d''elle] ; attention à l''obstination et aux rivalités.'),
(9074, -8, 4, 'Le tronc de la période contrôle le tronc natal : moment de résistance. Les décisions se heurtent à des refus ; mieux vaut différer ce qui peut attendre.'),
(9075, -8, 5, 'Le tronc natal contrôle celui de la période : moment où [le natif|la native] mène le jeu. [Il|Elle] peut trancher et conclure, en restant diplomate.');

-- Mois lunaire, jour et heure : rapport des branches (natale A, période B).
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, Description) VALUES
(9080, -9, 0, 'La branche natale ou celle de la période n''a pu être rapportée à un élément : leur rapport ne peut être établi.'),
(9081, -9, 1, 'La branche natale engendre celle de la période : le quotidien demande de la présence. Les proches et la maison occupent [le natif|la native].'),
(9082, -9, 2, 'La branche de la période engendre la branche natale : le quotidien est facile. Bon moment pour la santé, les achats et la vie de famille.'),
(9083, -9, 3, 'La branche de la période est du même élément que la branche natale : le quotidien reste égal. Rien ne presse ; les habitudes portent.'),
(9084, -9, 4, 'La branche de la période contrôle la branche natale : le quotidien se complique. Contretemps, petits soucis de santé ; éviter les déplacements inutiles.'),
(9085, -9, 5, 'La branche natale contrôle celle de la période : [le natif|la native] organise son quotidien à sa guise. Bon moment pour ranger, réparer ou régler une affaire pratique.');

-- Mois lunaire, jour et heure : rapport des éléments (période A, natal B).
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, Description) VALUES
(9090, -10, 0, 'L''élément de la période ou l''élément natal manque : leur rapport ne peut être établi.'),
(9091, -10, 1, 'L''élément de la période engendre l''élément natal : période porteuse. Les énergies soutiennent [le natif|la native] ; [il|elle] peut agir avec confiance.'),
(9092, -10, 2, 'L''élément natal engendre celui de la période : période qui fatigue. [Le natif|La native] donne de ses forces ; qu''[il|elle] garde du temps pour récupérer.'),
(9093, -10, 3, 'La période est du même élément que [le natif|la native] : période intense. Ce qu''[il|elle] entreprend prend de l''ampleur, en bien comme en mal.'),
(9094, -10, 4, 'L''élément natal contrôle celui de la période : période maîtrisée. [Le natif|La native] obtient ce qu''[il|elle] cherche en s''y appliquant.'),
(9095, -10, 5, 'L''élément de la période contrôle l''élément natal : période contraire. Prudence, patience ; ne rien forcer.');

-- Page de garde des rapports et introduction de l'uranologie.
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, Description) VALUES
(9100, -11, 0, 'Cette étude a été établie d''après la date, l''heure et le lieu de naissance que vous avez donnés, ramenés au temps solaire du lieu. Elle suit la méthode traditionnelle de l''astrologie chinoise et vietnamienne des étoiles : chaque palais du thème est lu avec ses astres, leurs éclats et leurs éléments. Les tendances qu''elle décrit ne sont pas des fatalités : elles éclairent un terrain, que chacun cultive à sa manière.'),
(9101, -12, 0, 'L''uranologie chinoise suit dans le ciel réel les cinq planètes visibles, Saturne, Jupiter, Mars, Vénus et Mercure, et quatre étoiles de référence, une par saison, au fil de l''année étudiée. Ce document en donne le relevé, sans interprétation : les heures de passage de l''étoile de chaque saison aux dates qui l''ouvrent, la partagent et la ferment, et au jour d''étude, puis le graphe de l''année où se lit la course de chaque planète parmi les quatre étoiles. Le bilan planétaire dit ensuite, à la date d''étude, depuis combien de jours chaque planète est au ciel et dans quel sens elle avance ; les dernières pages donnent, saison par saison, les dates où chaque planète s''arrête en station, change de sens ou reprend sa marche, avec sa vitesse. Les anciens astronomes lisaient dans ces mouvements l''accord ou le désaccord du ciel avec les affaires humaines : ce relevé en fournit la matière.');
